// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Runtime.h"
#include "rules/MessageBox.h"

namespace torvella {

// The rules' message box, shown by the forms runtime.
class RuntimeMessageBox : public MessageBox {
  public:
    explicit RuntimeMessageBox(forms::Runtime& runtime) : runtime_(runtime) {}
    void Show(const std::string& text) override;

  private:
    forms::Runtime& runtime_;
};

}  // namespace torvella
