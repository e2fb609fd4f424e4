// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/GameSettings.h"

#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace torvella {
namespace {

struct SwitchInfo {
    const char* key;
    bool fallback;
};

// By GameSettings::Switch. The game's own behaviour is that time runs: pausing when the
// window is inactive is the player's choice.
constexpr std::array<SwitchInfo, GameSettings::kSwitches> kSwitchInfo = {{
    {"pauseWhenInactive", false},
    {"notifyWhenDone", true},
    {"menuBarShown", true},
    {"fullScreen", false},
    {"soundOn", true},
    {"seaAmbience", false},
    {"muteWhenInactive", true},
    {"highContrast", false},
}};

// By GameSettings::Volume.
constexpr std::array<const char*, GameSettings::kVolumes> kVolumeKeys = {"effectsVolume",
                                                                         "ambienceVolume"};
constexpr int kLoudest = 100;

constexpr const char* kLanguageKey = "language";
constexpr const char* kStatisticsGeometryKey = "statisticsGeometry";

const SwitchInfo& InfoOf(GameSettings::Switch setting) {
    return kSwitchInfo.at(static_cast<std::size_t>(setting));
}

// QSettings hands back what it wrote as a bool, and what it read from the file as text;
// anything else (a number, a list, a word of another meaning) is not a switch.
std::optional<bool> SwitchValue(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

// A whole number of percent, written as QSettings writes it or by hand.
std::optional<int> VolumeValue(const QVariant& value) {
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    bool number = false;
    const int percent = value.toString().toInt(&number);
    if (!number || percent < 0 || percent > kLoudest) {
        return std::nullopt;
    }
    return percent;
}

QString LanguageValue(const QVariant& value) {
    static const QRegularExpression kLocaleName(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    const QString name = value.toString();
    return kLocaleName.match(name).hasMatch() ? name : QString();
}

// A file that is there but is not a regular one (a symbolic link is followed) is left alone.
bool Usable(const QString& filePath) {
    const QFileInfo info(filePath);
    return !info.exists() || info.isFile();
}

}  // namespace

GameSettings::GameSettings(const QString& filePath) {
    for (std::size_t index = 0; index < kSwitches; ++index) {
        switches_.at(index) = kSwitchInfo.at(index).fallback;
    }
    volumes_.fill(kDefaultVolume);
    if (Usable(filePath)) {
        file_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
        Read();
    }
}

GameSettings::~GameSettings() = default;

QString GameSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torvella/torvella.conf");
}

bool GameSettings::Default(Switch setting) {
    return InfoOf(setting).fallback;
}

const char* GameSettings::Key(Switch setting) {
    return InfoOf(setting).key;
}

bool GameSettings::On(Switch setting) const {
    return switches_.at(static_cast<std::size_t>(setting));
}

void GameSettings::Set(Switch setting, bool on) {
    switches_.at(static_cast<std::size_t>(setting)) = on;
    if (file_ != nullptr) {
        file_->setValue(QLatin1String(Key(setting)), on);
        file_->sync();
    }
}

const char* GameSettings::Key(Volume volume) {
    return kVolumeKeys.at(static_cast<std::size_t>(volume));
}

void GameSettings::SetVolume(Volume volume, int percent) {
    const int kept = std::clamp(percent, 0, kLoudest);
    volumes_.at(static_cast<std::size_t>(volume)) = kept;
    if (file_ != nullptr) {
        file_->setValue(QLatin1String(Key(volume)), kept);
        file_->sync();
    }
}

void GameSettings::SetLanguage(const QString& language) {
    language_ = LanguageValue(QVariant(language));
    if (file_ == nullptr) {
        return;
    }
    if (language_.isEmpty()) {
        file_->remove(QLatin1String(kLanguageKey));
    } else {
        file_->setValue(QLatin1String(kLanguageKey), language_);
    }
    file_->sync();
}

void GameSettings::SetStatisticsGeometry(const QByteArray& geometry) {
    statisticsGeometry_ = geometry;
    if (file_ != nullptr) {
        file_->setValue(QLatin1String(kStatisticsGeometryKey), geometry);
        file_->sync();
    }
}

void GameSettings::Read() {
    if (file_->status() != QSettings::NoError) {
        return;
    }
    for (std::size_t index = 0; index < kSwitches; ++index) {
        const SwitchInfo& info = kSwitchInfo.at(index);
        if (const auto value = SwitchValue(file_->value(QLatin1String(info.key)))) {
            switches_.at(index) = *value;
        }
    }
    for (std::size_t index = 0; index < kVolumes; ++index) {
        if (const auto value = VolumeValue(file_->value(QLatin1String(kVolumeKeys.at(index))))) {
            volumes_.at(index) = *value;
        }
    }
    language_ = LanguageValue(file_->value(QLatin1String(kLanguageKey)));
    // restoreGeometry refuses bytes it did not write, so a damaged value costs the place only.
    const QVariant geometry = file_->value(QLatin1String(kStatisticsGeometryKey));
    if (geometry.typeId() == QMetaType::QByteArray) {
        statisticsGeometry_ = geometry.toByteArray();
    }
}

}  // namespace torvella
