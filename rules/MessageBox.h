// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace torvella {

// The modal message box: shows the text with an OK button and returns once it is closed.
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::string& text) = 0;

  protected:
    MessageBox() = default;
    MessageBox(const MessageBox&) = default;
    MessageBox& operator=(const MessageBox&) = default;
};

}  // namespace torvella
