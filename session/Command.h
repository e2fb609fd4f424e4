// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>
#include <string>

namespace torvella {

// One thing the player can tell the game, declared once: the menu bar, the stage's keys and
// Help > Keys are all made from it.
struct Command {
    // The menu that holds the command's item; None for a command given by its keys alone.
    enum class Menu { None, Game, Speed, Settings, EffectsVolume, AmbienceVolume, Help };

    // GCC warns of a member that a designated initializer leaves out unless the member has
    // an initializer of its own, which clang-tidy finds redundant.
    // NOLINTBEGIN(readability-redundant-member-init)
    // Names the command's menu item, so that tests and assistive tools find it.
    std::string name{};
    Menu menu = Menu::None;
    // The item's text, in English, translated in the menus' context; a text that is no word
    // of any language (x2) stays as it is.
    std::string menuText{};
    // A line across the menu above the item.
    bool separatorBefore = false;
    // Every key that gives the command, each one key with its modifiers.
    QList<QKeySequence> keys{};
    // How many of the first keys Help > Keys names; the others are the same key elsewhere
    // on the keyboard.
    int shownKeys = 0;
    // What the keys do in Help > Keys, in English, translated in the key table's context;
    // commands that share the words share a row. Empty for no row.
    const char* help = nullptr;
    // The keys the words name, as %1, %2...: each language names them as Qt names them in
    // the key column beside, not in English words of its own.
    QList<QKeySequence> helpKeys{};
    // Whether the command can be given now; a command that cannot leaves its keys to the
    // game's screens.
    std::function<bool()> enabled{};
    // A command that is a switch shows whether it is on; empty for one that is not.
    std::function<bool()> checked{};
    std::function<void()> act{};
    // NOLINTEND(readability-redundant-member-init)
};

}  // namespace torvella
