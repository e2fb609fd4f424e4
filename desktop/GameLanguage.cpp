// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <array>

namespace torvella {
namespace {

struct Language {
    const char* code;
    const char* ownName;
};

// Each by the name its speakers call it, so that a player lost in a foreign language still
// finds their own.
constexpr std::array<Language, 6> kLanguages = {{
    {GameLanguage::kEnglish, "English"},
    {"de", "Deutsch"},
    {"es", "Espa\u00f1ol"},
    {"fr", "Fran\u00e7ais"},
    {"it", "Italiano"},
    {"pt_BR", "Portugu\u00eas (Brasil)"},
}};

QString& SpokenCode() {
    static QString code = QString::fromLatin1(GameLanguage::kEnglish);
    return code;
}

}  // namespace

const QStringList& GameLanguage::Codes() {
    static const QStringList codes = [] {
        QStringList all;
        for (const Language& language : kLanguages) {
            all << QString::fromLatin1(language.code);
        }
        return all;
    }();
    return codes;
}

QString GameLanguage::OwnName(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return QString::fromUtf8(language.ownName);
        }
    }
    return code;
}

QString GameLanguage::Match(const QString& localeName) {
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (Codes().contains(name)) {
        return name;
    }
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    for (const QString& code : Codes()) {
        if (code.section(QLatin1Char('_'), 0, 0) == language) {
            return code;
        }
    }
    return {};
}

QString GameLanguage::SystemCode() {
    // Qt reads LANGUAGE's list and the locale variables into these, most wanted first.
    for (const QString& name : QLocale::system().uiLanguages()) {
        QString code = Match(name);
        if (!code.isEmpty()) {
            return code;
        }
    }
    return QString::fromLatin1(kEnglish);
}

GameLanguage::GameLanguage(const QString& code) : code_(code) {
    if (code_ == QLatin1String(kEnglish)) {
        return;
    }
    if (!Codes().contains(code_) || !translator_.load(QStringLiteral(":/i18n/torvella_") + code_)) {
        code_ = QString::fromLatin1(kEnglish);
        return;
    }
    // Without Qt's translations on the system only Qt's own words stay English.
    static_cast<void>(qtWords_.load(QStringLiteral("qtbase_") + code_,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

GameLanguage::~GameLanguage() {
    if (!installed_) {
        return;
    }
    // The game's language outlives its application, which answers --help before there is
    // one; an application that has ended took its translators with it.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&translator_);
        QCoreApplication::removeTranslator(&qtWords_);
    }
    SpokenCode() = QString::fromLatin1(kEnglish);
}

QString GameLanguage::Translate(const char* context, const char* text) const {
    for (const QTranslator* words : {&translator_, &qtWords_}) {
        QString translated = words->translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

void GameLanguage::Install() {
    if (translator_.isEmpty()) {
        return;
    }
    // The translator installed last is asked first: the game's words before Qt's.
    if (!qtWords_.isEmpty()) {
        QCoreApplication::installTranslator(&qtWords_);
    }
    installed_ = QCoreApplication::installTranslator(&translator_);
    if (installed_) {
        SpokenCode() = code_;
    }
}

QString GameLanguage::Spoken() {
    return SpokenCode();
}

}  // namespace torvella
