// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace torvella {

class GameLanguage;

// The options, read before any window exists: --help, --version and a mistaken option are
// answered on the terminal, even one without a display.
class CommandLine {
  public:
    // The status of a command line the game does not understand, as with other Unix tools.
    static constexpr int kUsageError = 2;

    // The language asked for with --language, as given, or empty; read before the options
    // are answered, since --help answers in that language.
    static QString LanguageAsked(int argc, char* argv[]);

    // Answers --help or --version on the standard output and a mistake on the standard
    // error, in the language, and returns the exit status; returns nothing when the game
    // should start.
    std::optional<int> Answer(int argc, char* argv[], const GameLanguage& language);

    // The path given with --save-file, byte for byte as the system gave it, or empty: the
    // game's file in its data folder.
    const QByteArray& SaveFile() const { return saveFile_; }

  private:
    QByteArray saveFile_;
};

}  // namespace torvella
