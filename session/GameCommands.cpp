// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameCommands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "forms/KeyMatch.h"
#include "forms/Stage.h"
#include "rules/GameClock.h"
#include "session/Game.h"
#include "session/HelpBoxes.h"

namespace torvella {
namespace {

using Menu = Command::Menu;

// The game's own keys, then those that Qt's platform gives the same command, each once.
QList<QKeySequence> WithStandard(QList<QKeySequence> keys, QKeySequence::StandardKey standard) {
    // keyBindings may return none, and then the game's own keys stand alone. A platform binding
    // equal to a key already in the list is not added a second time.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

}  // namespace

// rows_ is built here from Declare, whose closures capture this, which is why copying is deleted.
// Declare also asks game_ for its stage, so Game must have built its stages before this member.
GameCommands::GameCommands(Game& game) : game_(game), rows_(Declare()) {}

const Command& GameCommands::Find(std::string_view name) const {
    // A linear search by name; the first row with that name wins.
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [name](const Command& row) { return row.name == name; });
    if (found == rows_.end()) {
        throw std::out_of_range("no command " + std::string(name));
    }
    return *found;
}

bool GameCommands::Take(const QKeyEvent& event) const {
    // Rows are tried in table order. A row whose keys match but which is disabled does not stop
    // the search, so a later enabled row with the same key can still take it. Example: P before a
    // game is under way matches pause, which is disabled, and no other row has P, so the result is
    // false.
    for (const Command& row : rows_) {
        if (forms::KeyMatch::Any(row.keys, event) && row.enabled()) {
            row.act();
            return true;
        }
    }
    return false;
}

void GameCommands::AttachDesktop(GameSettings& settings, std::function<void()> openGameMenu) {
    // The settings are only pointed to and must outlive the attachment, until DetachDesktop. The
    // game takes its pause-when-inactive and contrast states from them at once, so the stored
    // choices replace the game's defaults.
    settings_ = &settings;
    openGameMenu_ = std::move(openGameMenu);
    game_.SetPauseWhenInactive(settings.On(GameSettings::Switch::PauseWhenInactive));
    game_.SetHighContrast(settings.On(GameSettings::Switch::HighContrast));
}

void GameCommands::DetachDesktop() {
    // Once detached, rows gated on settings are disabled, and their check marks fall back to the
    // GameSettings defaults.
    settings_ = nullptr;
    openGameMenu_ = {};
}

void GameCommands::AttachStatistics(std::function<void()> open) {
    // Passing an empty function turns Statistics off again, since its enabled check tests the
    // function.
    openStatistics_ = std::move(open);
}

void GameCommands::AttachSound(std::function<void()> changed) {
    soundChanged_ = std::move(changed);
}

std::vector<Command> GameCommands::Declare() {
    // The order of these calls is the order of the menus and of Help > Keys.
    std::vector<Command> rows;
    DeclareTime(rows);
    DeclareStatistics(rows);
    DeclareQuit(rows);
    DeclareWindow(rows);
    DeclareSettings(rows);
    DeclareSound(rows);
    DeclareHelp(rows);
    return rows;
}

void GameCommands::DeclareTime(std::vector<Command>& rows) {
    // Every time row shares this gate, so before and after a game all of them are disabled.
    const auto underWay = [this] { return game_.UnderWay(); };
    // Checked while paused. Its action toggles, so the same keys both pause and resume.
    rows.push_back({.name = "pause",
                    .menu = Menu::Game,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Pause"),
                    .keys = {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)},
                    .shownKeys = 2,
                    .help = QT_TRANSLATE_NOOP("KeyTable", "pauses the game, and resumes it"),
                    .enabled = underWay,
                    .checked = [this] { return game_.Paused(); },
                    .act = [this] { game_.TogglePause(); }});
    // One row for each rate, named speed1, speed2 and speed4 with kRates as 1, 2, 4. Each is
    // checked while that rate runs.
    for (const int rate : GameClock::kRates) {
        rows.push_back({.name = "speed" + std::to_string(rate),
                        .menu = Menu::Speed,
                        .menuText = "x" + std::to_string(rate),
                        .enabled = underWay,
                        .checked = [this, rate] { return game_.Speed() == rate; },
                        .act = [this, rate] { game_.SetSpeed(rate); }});
    }
    // Faster and slower share one help line.
    const char* const fasterOrSlower =
        QT_TRANSLATE_NOOP("KeyTable", "a faster or a slower game: x1, x2, x4");
    rows.push_back({.name = "faster",
                    .menu = Menu::Speed,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Faster"),
                    .separatorBefore = true,
                    .keys = {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
                    .shownKeys = 1,
                    .help = fasterOrSlower,
                    .enabled = underWay,
                    .act = [this] { game_.FasterSpeed(); }});
    // At x1 this row leaves the speed unchanged, because SlowerSpeed clamps and SetSpeed ignores
    // the rate already running.
    rows.push_back({.name = "slower",
                    .menu = Menu::Speed,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "S&lower"),
                    .keys = {QKeySequence(Qt::Key_Minus)},
                    .shownKeys = 1,
                    .help = fasterOrSlower,
                    .enabled = underWay,
                    .act = [this] { game_.SlowerSpeed(); }});
}

void GameCommands::DeclareStatistics(std::vector<Command>& rows) {
    // Enabled only once a non-empty opener is attached, so Take never calls an empty function
    // here.
    rows.push_back(
        {.name = "statistics",
         .menu = Menu::Game,
         .menuText = QT_TRANSLATE_NOOP("GameMenus", "S&tatistics"),
         .keys = {QKeySequence(Qt::Key_S)},
         .shownKeys = 1,
         .help = QT_TRANSLATE_NOOP(
             "KeyTable",
             "opens the statistics: the economy over the game's time, and the best times"),
         .enabled = [this] { return static_cast<bool>(openStatistics_); },
         .act = [this] { openStatistics_(); }});
}

void GameCommands::DeclareQuit(std::vector<Command>& rows) {
    // Always enabled. The keys join Ctrl+Q with the platform's Quit bindings, and End saves before
    // the program ends.
    rows.push_back({.name = "quit",
                    .menu = Menu::Game,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Quit"),
                    .separatorBefore = true,
                    .keys = WithStandard({QKeySequence(Qt::CTRL | Qt::Key_Q)}, QKeySequence::Quit),
                    .shownKeys = 1,
                    .help = QT_TRANSLATE_NOOP("KeyTable", "EXIT"),
                    .enabled = [] { return true; },
                    .act = [this] { game_.End(EndReason::Quit); }});
}

void GameCommands::DeclareWindow(std::vector<Command>& rows) {
    // No menu is set for this row, and its two helpKeys match the %1 and %2 in its help text.
    rows.push_back(
        {.name = "openMenu",
         .keys = {QKeySequence(Qt::Key_F10)},
         .shownKeys = 1,
         .help = QT_TRANSLATE_NOOP(
             "KeyTable",
             "opens the Game menu; the arrows, %1 and %2 go through the menus, and Alt+G, "
             "Alt+S, Alt+H open the Game, Settings and Help menus of the menu bar"),
         .helpKeys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Escape)},
         .enabled = [this] { return static_cast<bool>(openGameMenu_); },
         .act = [this] { openGameMenu_(); }});
}

void GameCommands::DeclareSettings(std::vector<Command>& rows) {
    using Switch = GameSettings::Switch;
    // The stage is captured by reference. Game declares it before its commands, so it is destroyed
    // after them.
    forms::Stage& stage = game_.GameStage();
    // Rows gated on this act through Flip, which dereferences settings_.
    const auto withSettings = [this] { return settings_ != nullptr; };
    rows.push_back(
        {.name = "pauseWhenInactive",
         .menu = Menu::Settings,
         .menuText = QT_TRANSLATE_NOOP("GameMenus", "Pause when the window is &inactive"),
         .enabled = withSettings,
         .checked = SettingOn(Switch::PauseWhenInactive),
         .act = [this] { game_.SetPauseWhenInactive(Flip(Switch::PauseWhenInactive)); }});
    // Only flips and stores the switch; nothing else is told here.
    rows.push_back({.name = "notifyWhenDone",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Notify when work is done"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::NotifyWhenDone),
                    .act = [this] { Flip(Switch::NotifyWhenDone); }});
    // The window's state is the setting: whichever key or command changed it, the menus keep
    // it (GameMenus).
    rows.push_back(
        {.name = "fullScreen",
         .menu = Menu::Settings,
         .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Full screen"),
         .keys = WithStandard({QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Enter),
                               QKeySequence(Qt::ALT | Qt::Key_Return)},
                              QKeySequence::FullScreen),
         .shownKeys = 2,
         .help = QT_TRANSLATE_NOOP("KeyTable", "full screen, and back"),
         .enabled = [] { return true; },
         .checked = [&stage] { return stage.isFullScreen(); },
         .act = [&stage] { stage.SetFullScreen(!stage.isFullScreen()); }});
    // Enabled only in full screen, so Escape is taken by this row only then.
    rows.push_back({.name = "leaveFullScreen",
                    .keys = {QKeySequence(Qt::Key_Escape)},
                    .shownKeys = 1,
                    .help = QT_TRANSLATE_NOOP("KeyTable", "leaves full screen"),
                    .enabled = [&stage] { return stage.isFullScreen(); },
                    .act = [&stage] { stage.SetFullScreen(false); }});
    // Flip stores the new state first, and the stage then shows or hides the bar to match it.
    rows.push_back({.name = "showMenuBar",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "Show &menu bar"),
                    .keys = {QKeySequence(Qt::CTRL | Qt::Key_M)},
                    .shownKeys = 1,
                    .help = QT_TRANSLATE_NOOP("KeyTable", "hides the menu bar, and shows it again"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::MenuBarShown),
                    .act = [this, &stage] { stage.ShowMenuBar(Flip(Switch::MenuBarShown)); }});
    rows.push_back({.name = "highContrast",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&High contrast"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::HighContrast),
                    .act = [this] { game_.SetHighContrast(Flip(Switch::HighContrast)); }});
}

void GameCommands::DeclareSound(std::vector<Command>& rows) {
    using Switch = GameSettings::Switch;
    const auto withSettings = [this] { return settings_ != nullptr; };
    // Builds one action per switch: flip it, then tell the sound listener, so each sound switch
    // ends with SoundChanged.
    const auto flipSound = [this](Switch setting) {
        return [this, setting] {
            Flip(setting);
            SoundChanged();
        };
    };
    rows.push_back({.name = "sound",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Sound"),
                    .separatorBefore = true,
                    .keys = {QKeySequence(Qt::Key_M)},
                    .shownKeys = 1,
                    .help = QT_TRANSLATE_NOOP("KeyTable", "sound on, and off"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::SoundOn),
                    .act = flipSound(Switch::SoundOn)});
    // Each volume submenu follows the switch it belongs to: effects after Sound, ambience after
    // Sea ambience.
    DeclareVolumes(rows, GameSettings::Volume::Effects);
    rows.push_back({.name = "seaAmbience",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "Sea &ambience"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::SeaAmbience),
                    .act = flipSound(Switch::SeaAmbience)});
    DeclareVolumes(rows, GameSettings::Volume::Ambience);
    rows.push_back({.name = "muteWhenInactive",
                    .menu = Menu::Settings,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "M&ute when the window is inactive"),
                    .enabled = withSettings,
                    .checked = SettingOn(Switch::MuteWhenInactive),
                    .act = flipSound(Switch::MuteWhenInactive)});
}

// A submenu of loudness, one step checked.
void GameCommands::DeclareVolumes(std::vector<Command>& rows, GameSettings::Volume volume) {
    // Five steps give five rows per submenu.
    static constexpr std::array kSteps = {0, 25, 50, 75, 100};
    const bool effects = volume == GameSettings::Volume::Effects;
    for (const int percent : kSteps) {
        // Names read as effectsVolume50 or ambienceVolume50, and the item text as 50%.
        rows.push_back(
            {.name = (effects ? "effectsVolume" : "ambienceVolume") + std::to_string(percent),
             .menu = effects ? Menu::EffectsVolume : Menu::AmbienceVolume,
             .menuText = std::to_string(percent) + "%",
             .enabled = [this] { return settings_ != nullptr; },
             .checked =
                 [this, volume, percent] {
                     // Without settings, the default volume is compared, so the step equal to
                     // kDefaultVolume shows as checked.
                     return (settings_ != nullptr ? settings_->VolumeOf(volume)
                                                  : GameSettings::kDefaultVolume) == percent;
                 },
             .act =
                 [this, volume, percent] {
                     // Stores the step for that kind of volume, then tells the sound listener.
                     settings_->SetVolume(volume, percent);
                     SoundChanged();
                 }});
    }
}

void GameCommands::DeclareHelp(std::vector<Command>& rows) {
    forms::Stage& stage = game_.GameStage();
    // The action reads rows_ when it runs, after Declare has returned and the table is filled.
    // During Declare, rows_ is still empty.
    rows.push_back({.name = "keys",
                    .menu = Menu::Help,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&Keys"),
                    .enabled = [] { return true; },
                    .act = [this, &stage] { HelpBoxes::OpenKeys(stage, rows_); }});
    rows.push_back({.name = "about",
                    .menu = Menu::Help,
                    .menuText = QT_TRANSLATE_NOOP("GameMenus", "&About TORVELLA II"),
                    .enabled = [] { return true; },
                    .act = [&stage] { HelpBoxes::OpenAbout(stage); }});
}

std::function<bool()> GameCommands::SettingOn(GameSettings::Switch setting) const {
    // The closure reads the settings at each call, so a check mark follows attaching and
    // detaching.
    return [this, setting] {
        return settings_ != nullptr ? settings_->On(setting) : GameSettings::Default(setting);
    };
}

void GameCommands::SoundChanged() const {
    // Nothing is told while no listener is attached.
    if (soundChanged_) {
        soundChanged_();
    }
}

bool GameCommands::Flip(GameSettings::Switch setting) {
    // Needs settings_ to be set. It reads, negates and stores the switch, so two flips bring it
    // back to where it started.
    const bool on = !settings_->On(setting);
    settings_->Set(setting, on);
    return on;
}

}  // namespace torvella
