// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "desktop/GameLanguage.h"

namespace torvella {

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

// The options' words in the language: there is no application yet to translate them.
QString Said(const GameLanguage& language, const char* text) {
    return language.Translate("CommandLine", text);
}

// A key as Qt names it in the language, as the game's menus and Help > Keys show it: there is
// no application yet for QKeySequence to translate its name with.
QString KeyName(const GameLanguage& language, Qt::Key key) {
    const QByteArray english = QKeySequence(key).toString(QKeySequence::PortableText).toUtf8();
    return language.Translate("QShortcut", english.constData());
}

// Without an application object the parser calls the program "<executable_name>" in its
// usage line, and writes its "Options:" heading in English; ours is made only once the
// options are known to be good.
QString HelpText(const QCommandLineParser& parser, const GameLanguage& language) {
    QString options = parser.helpText().section(u'\n', 1);
    options.replace(QStringLiteral("\nOptions:\n"),
                    QLatin1Char('\n') +
                        Said(language, QT_TRANSLATE_NOOP("CommandLine", "Options:")) +
                        QLatin1Char('\n'));
    return Said(language, QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]"))
               .arg(QCoreApplication::applicationName()) +
           QLatin1Char('\n') + options;
}

// The value of the last --name VALUE or --name=VALUE (one dash or two) as its bytes: a path
// that is not valid in the locale's encoding must still name the same file.
QByteArray RawValue(int argc, char* argv[], const QByteArray& name) {
    QByteArray value;
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        if (argument == "--") {
            break;
        }
        for (const QByteArray& form : {"--" + name, "-" + name}) {
            if (argument == form && index + 1 < argc) {
                value = argv[++index];
                break;
            }
            if (argument.startsWith(form + '=')) {
                value = argument.mid(form.size() + 1);
                break;
            }
        }
    }
    return value;
}

// Qt's parser words its errors before there is an application to translate them: each is
// said again here in Qt's own words for it, from Qt's translations, its option or options
// kept. The texts are Qt's, so our translations do not list them.

// "Missing value after '--save-file'." and its like in the language; empty for another.
QString ValueProblem(const QString& problem, const GameLanguage& language) {
    for (const char* text : {"Missing value after '%1'.", "Unexpected value after '%1'."}) {
        const QString english = QString::fromLatin1(text);
        const QString before = english.section(QStringLiteral("%1"), 0, 0);
        const QString after = english.section(QStringLiteral("%1"), 1);
        if (problem.size() > before.size() + after.size() && problem.startsWith(before) &&
            problem.endsWith(after)) {
            return language.Translate("QCommandLineParser", text)
                .arg(problem.mid(before.size(), problem.size() - before.size() - after.size()));
        }
    }
    return {};
}

QString ParseProblem(const QCommandLineParser& parser, const GameLanguage& language) {
    QString problem = parser.errorText();
    if (QString said = ValueProblem(problem, language); !said.isEmpty()) {
        return said;
    }
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1) {
        return language.Translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(unknown.constFirst());
    }
    if (unknown.size() > 1) {
        return language.Translate("QCommandLineParser", "Unknown options: %1.")
            .arg(unknown.join(QStringLiteral(", ")));
    }
    return problem;
}

int UsageError(const QString& problem, const GameLanguage& language) {
    const QString name = QCoreApplication::applicationName();
    QTextStream(stderr) << name << ": " << problem << '\n'
                        << Said(language, QT_TRANSLATE_NOOP("CommandLine",
                                                            "Try '%1 --help' for the options."))
                               .arg(name)
                        << '\n';
    return CommandLine::kUsageError;
}

}  // namespace

QString CommandLine::LanguageAsked(int argc, char* argv[]) {
    return QString::fromLocal8Bit(RawValue(argc, argv, "language"));
}

std::optional<int> CommandLine::Answer(int argc, char* argv[], const GameLanguage& language) {
    const auto said = [&language](const char* text) { return Said(language, text); };
    QCommandLineParser parser;
    parser.setApplicationDescription(
        said(QT_TRANSLATE_NOOP("CommandLine",
                               "TORVELLA II, an economy and building game under the sea.\n"
                               "Played with the mouse or the keys (%1, %2, %3, the "
                               "arrows;\nsee the manual page), and read by screen readers. EXIT, "
                               "a stock\nfigure or closing the window ends the game, saved.\n"
                               "The settings of the Settings menu are kept in\n"
                               "~/.config/torvella/torvella.conf (under $XDG_CONFIG_HOME when "
                               "set)."))
            .arg(KeyName(language, Qt::Key_Tab), KeyName(language, Qt::Key_Return),
                 KeyName(language, Qt::Key_Space)));
    // "-platform" reads as one unknown option, not as eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and quits.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and quits.")));
    const QCommandLineOption saveFile(
        QStringLiteral("save-file"),
        said(QT_TRANSLATE_NOOP("CommandLine", "Keeps the saved game in <path>.")),
        said(QT_TRANSLATE_NOOP("CommandLine", "path")));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        said(QT_TRANSLATE_NOOP("CommandLine", "Speaks the language of <code>: %1."))
            .arg(GameLanguage::Codes().join(QStringLiteral(", "))),
        said(QT_TRANSLATE_NOOP("CommandLine", "code")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(saveFile);
    parser.addOption(languageOption);

    if (!parser.parse(Arguments(argc, argv))) {
        return UsageError(ParseProblem(parser, language), language);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            said(QT_TRANSLATE_NOOP("CommandLine",
                                   "unexpected argument '%1'; the game takes options only."))
                .arg(parser.positionalArguments().constFirst()),
            language);
    }
    if (parser.isSet(help)) {
        QTextStream(stdout) << HelpText(parser, language);
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (parser.isSet(saveFile)) {
        saveFile_ = RawValue(argc, argv, "save-file");
        if (saveFile_.isEmpty()) {
            return UsageError(
                said(QT_TRANSLATE_NOOP("CommandLine",
                                       "--save-file needs a path; an empty one names no file.")),
                language);
        }
    }
    return std::nullopt;
}

}  // namespace torvella
