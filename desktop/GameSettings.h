// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>

class QSettings;

namespace torvella {

// The player's choices that outlive a game, kept by QSettings in the configuration folder.
// The file is read once, when the settings are made: a value that is missing, of another
// type or unreadable, or a file that cannot be read at all, gives that setting's default,
// and the game plays on. A path that is not a regular file (a folder, a pipe, a device) is
// never opened, so that nothing there can block or be overwritten.
class GameSettings {
  public:
    enum class Switch : std::size_t {
        PauseWhenInactive,
        NotifyWhenDone,
        MenuBarShown,
        FullScreen,
        SoundOn,
        SeaAmbience,
        MuteWhenInactive,
        HighContrast,
    };
    static constexpr std::size_t kSwitches = 8;
    // A sound's loudness, in percent of the cue as it was made.
    enum class Volume : std::size_t { Effects, Ambience };
    static constexpr std::size_t kVolumes = 2;
    static constexpr int kDefaultVolume = 50;

    // filePath: the settings file; DefaultPath() in the program.
    explicit GameSettings(const QString& filePath);
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;
    ~GameSettings();

    // ~/.config/torvella/torvella.conf, or wherever the platform keeps configuration.
    static QString DefaultPath();
    static bool Default(Switch setting);
    // The key of the setting in the file.
    static const char* Key(Switch setting);

    bool On(Switch setting) const;
    // Kept in the file at once; the game goes on with the new value when it cannot be.
    void Set(Switch setting, bool on);
    // 0 to 100.
    int VolumeOf(Volume volume) const { return volumes_.at(static_cast<std::size_t>(volume)); }
    // Kept in the file at once; a figure out of 0 to 100 is taken as the nearest end.
    void SetVolume(Volume volume, int percent);
    static const char* Key(Volume volume);
    // The language the player chose, as a locale name like "de" or "pt_BR"; empty for the
    // system's.
    QString Language() const { return language_; }
    // Kept in the file at once; empty forgets the choice, for the system's language.
    void SetLanguage(const QString& language);
    // Where the statistics window was last, as QWidget::saveGeometry gives it; empty when
    // it never was, and the window then finds its own place.
    QByteArray StatisticsGeometry() const { return statisticsGeometry_; }
    void SetStatisticsGeometry(const QByteArray& geometry);

  private:
    void Read();

    std::unique_ptr<QSettings> file_;
    std::array<bool, kSwitches> switches_{};
    std::array<int, kVolumes> volumes_{};
    QString language_;
    QByteArray statisticsGeometry_;
};

}  // namespace torvella
