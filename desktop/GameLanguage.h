// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace torvella {

// The language the game speaks: English, in which its texts are written, or one of the
// translations compiled into it. Languages are named by locale names: "en", "de", "pt_BR".
// Qt's own words (the boxes' buttons, the keys' names in the menus, the command line's
// errors) come from Qt's translations where the system has them (Debian's
// qt6-translations-l10n), and stay English where it has not.
class GameLanguage {
  public:
    static constexpr const char* kEnglish = "en";

    // English first, then the translations.
    static const QStringList& Codes();
    // The language's name in itself, as a player looks for it in a list.
    static QString OwnName(const QString& code);
    // The language of Codes() that a locale name asks for, or empty: "de_AT", "de-DE" and
    // "de_DE.UTF-8" ask for German, "pt" and "pt-PT" for the one Portuguese there is.
    static QString Match(const QString& localeName);
    // The first of the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the game
    // speaks; English when it speaks none of them.
    static QString SystemCode();

    // Loads the translations of the code, the game's and Qt's; a code not among Codes()
    // speaks English.
    explicit GameLanguage(const QString& code);
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;
    // Takes the translations back from the application, if they were given to it and it
    // has not ended.
    ~GameLanguage();

    const QString& Code() const { return code_; }
    // A text under its context in this language, from the game's words or else from Qt's,
    // or the text itself: usable before the application exists, as --help needs.
    QString Translate(const char* context, const char* text) const;
    // Every translated text of the application from now on; the application must exist.
    void Install();
    // The language of the translations installed last; English when none are.
    static QString Spoken();

  private:
    QString code_;
    QTranslator translator_;
    QTranslator qtWords_;
    bool installed_ = false;
};

}  // namespace torvella
