// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/HelpBoxes.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

#include "session/KeyTable.h"

namespace torvella {
namespace {

// The About icon's size in pixels, as the 128x128 file it is drawn from.
constexpr int kAboutIconSize = 128;

QMessageBox& Open(QWidget& window, const QString& title, const QString& text) {
    auto* box = new QMessageBox(&window);
    // Deleted when closed, and open() is window-modal and returns at once, so the returned
    // reference lasts only until the box closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    // Rich text, so each caller escapes whatever words it puts in.
    box->setTextFormat(Qt::RichText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
    return *box;
}

}  // namespace

QMessageBox& HelpBoxes::OpenKeys(QWidget& window, const std::vector<Command>& commands) {
    // The table comes ready as rich text from KeyTable::Html.
    return Open(window, tr("Keys"), KeyTable::Html(commands));
}

QMessageBox& HelpBoxes::OpenAbout(QWidget& window) {
    // Each part is escaped before going into the markup, so a < or & in a translation shows as
    // itself.
    const QString text =
        QStringLiteral("<h3>TORVELLA II %1</h3><p>%2</p><p>%3</p><p>%4</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(),
                 tr("An economy and building game under the sea.").toHtmlEscaped(),
                 tr("Copyright © 2026 The TORVELLA II authors").toHtmlEscaped(),
                 tr("Licence: GPL-3.0-or-later. This program is free software: you can "
                    "redistribute it and/or modify it under the terms of the GNU General Public "
                    "License, version 3 or any later version. It comes with no warranty.")
                     .toHtmlEscaped());
    QMessageBox& box = Open(window, tr("About TORVELLA II"), text);
    const QIcon icon(
        QStringLiteral(":/assets/icons/hicolor/128x128/apps/org.torvella.TorvellaII.png"));
    box.setIconPixmap(icon.pixmap(kAboutIconSize, kAboutIconSize));
    return box;
}

QMessageBox& HelpBoxes::OpenLanguageChange(QWidget& window, const QString& languageName) {
    // The language's name is escaped for the same rich text.
    return Open(window, tr("Language"),
                tr("TORVELLA II speaks %1 from its next start.").arg(languageName.toHtmlEscaped()));
}

}  // namespace torvella
