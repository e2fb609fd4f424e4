// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/RuntimeMessageBox.h"

#include <QString>

#include "windows/RulesWords.h"

namespace torvella {

void RuntimeMessageBox::Show(const std::string& text) {
    runtime_.MsgBox(RulesWords::Message(text));
}

}  // namespace torvella
