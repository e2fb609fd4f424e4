// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/RuntimeMessageBox.h"

#include <QString>

namespace torvella {

void RuntimeMessageBox::Show(const std::string& text) {
    runtime_.MsgBox(QString::fromStdString(text));
}

}  // namespace torvella
