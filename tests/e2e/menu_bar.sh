#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game window's menu bar from the keyboard: the bar stands above the stage, F10 opens
# the Game menu and Esc closes it, Ctrl+M hides the bar and gives its room to the stage,
# the player's choice outlives the game, and Ctrl+Q quits as EXIT does.
# Usage: menu_bar.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: menu_bar.sh PROGRAM OUTPUT_DIR"
e2e_start "$1" "$2" menu_bar

# Qt's popup menus are windows of their own, mapped while open.
game_windows() {
    xdotool search --onlyvisible --classname '^torvella$' 2>/dev/null | wc -l
}

windows_are() {
    [ "$(game_windows)" -eq "$1" ]
}

# The strip above the design, right of the menus' titles, in screen pixels.
top_strip() {
    echo "400x$((menu_bar_height / 2))+$((window_x + 500))+$window_y"
}

bar_shown() {
    screen_has "$(top_strip) $DARK_BLUE eq 0"
}

bar_hidden() {
    screen_has "$(top_strip) $DARK_BLUE eq 100"
}

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
wait_for_screen "the title" title_painted
click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
((menu_bar_height > 0)) || fail "the game's window shows no menu bar"
wait_for_screen "the menu bar above the stage" bar_shown
focus_game_window "$window_w" "$window_h"

closed=$(game_windows)
press F10
poll_until "F10 to open the Game menu" windows_are $((closed + 1))
screen_shows true
keep_shot menu_bar-game-menu
press Escape Escape
poll_until "Esc to close the Game menu" windows_are "$closed"

press ctrl+m
wait_for_screen "Ctrl+M to hide the menu bar" bar_hidden
keep_shot menu_bar-hidden
press ctrl+m
wait_for_screen "Ctrl+M to show the menu bar again" bar_shown
press ctrl+m
wait_for_screen "Ctrl+M to hide the menu bar once more" bar_hidden

click_and_expect_exit "Ctrl+Q" press ctrl+q
grep -qx 'menuBarShown=false' "$XDG_CONFIG_HOME/torvella/torvella.conf" ||
    fail "the hidden menu bar is not kept in the settings"
e2e_pass
