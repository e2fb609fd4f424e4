// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/HelpBoxes.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

#include "windows/KeyTable.h"

namespace torvella {
namespace {

constexpr int kAboutIconSize = 128;

// The box belongs to the window and deletes itself when closed; open() makes it window-modal and
// returns at once, so the reference stays good only until the player closes it.
QMessageBox& Open(QWidget& window, const QString& title, const QString& text) {
    auto* box = new QMessageBox(&window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::RichText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
    return *box;
}

}  // namespace

QMessageBox& HelpBoxes::OpenKeys(QWidget& window) {
    return Open(window, QStringLiteral("Keys"), KeyTable::Html());
}

QMessageBox& HelpBoxes::OpenAbout(QWidget& window) {
    // The version is escaped because the text is set as rich text.
    const QString text =
        QStringLiteral(
            "<h3>TORVELLA II %1</h3>"
            "<p>An economy and building game under the sea.</p>"
            "<p>Copyright &copy; 2026 The TORVELLA II authors</p>"
            "<p>Licence: GPL-3.0-or-later. This program is free software: you can "
            "redistribute it and/or modify it under the terms of the GNU General Public "
            "License, version 3 or any later version. It comes with no warranty.</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
    QMessageBox& box = Open(window, QStringLiteral("About TORVELLA II"), text);
    // The icon comes from the program's resources and is drawn at 128 by 128 pixels.
    const QIcon icon(
        QStringLiteral(":/assets/icons/hicolor/128x128/apps/org.torvella.TorvellaII.png"));
    box.setIconPixmap(icon.pixmap(kAboutIconSize, kAboutIconSize));
    return box;
}

}  // namespace torvella
