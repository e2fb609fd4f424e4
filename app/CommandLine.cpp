// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace torvella {

namespace {

// Without an application object the parser calls the program "<executable_name>" in its
// usage line; ours is made only once the options are known to be good.
QString HelpText(const QCommandLineParser& parser) {
    const QString name = QCoreApplication::applicationName();
    QString text = parser.helpText();
    return QStringLiteral("Usage: %1 [options]\n").arg(name) + text.section(u'\n', 1);
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

}  // namespace

std::optional<int> CommandLine::Answer(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString name = QCoreApplication::applicationName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("TORVELLA II, an economy and building game under the sea.\n"
                       "Played with the mouse; closing the window ends the game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and quits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and quits."));
    // "-platform" reads as one unknown option, not as eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(Arguments(argc, argv))) {
        err << name << ": " << parser.errorText() << '\n'
            << "Try '" << name << " --help' for the options.\n";
        return kUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << name << ": unexpected argument '" << parser.positionalArguments().constFirst()
            << "'; the game takes options only.\n"
            << "Try '" << name << " --help' for the options.\n";
        return kUsageError;
    }
    if (parser.isSet(help)) {
        out << HelpText(parser);
        return 0;
    }
    if (parser.isSet(version)) {
        out << name << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace torvella
