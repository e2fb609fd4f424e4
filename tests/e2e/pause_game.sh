#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# P stops the game's time: with the clock 30 times as fast, the stocks stay as they were for
# more than one income's 30 s, under PAUSED; P again and the incomes come once more.
# Usage: pause_game.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: pause_game.sh PROGRAM OUTPUT_DIR"
readonly CLOCK_RATE=30
set_game_clock_rate "$1" "$CLOCK_RATE"
e2e_start "$1" "$2" pause_game

# The veil dims the whole stage, the bar's bare margin too, and PAUSED stands white in the
# middle.
paused_shown() {
    screen_has "$(region 4500 4800 6360 1920) $WHITE ge 2" \
        "$(region "$BAR_X" 0 120 "$STAGE_H") $DARK_BLUE eq 0"
}

stocks_moved_from() {
    read_stocks
    [ "${stock_prints[*]}" != "$*" ]
}

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
wait_for_screen "the title" title_painted
click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
focus_game_window "$window_w" "$window_h"

# The Game menu's title on the menu bar above the stage. Qt's popup menus are windows of
# their own, mapped while open.
game_menu_title() {
    xdotool mousemove $((window_x + 24)) $((window_y + menu_bar_height / 2)) click 1
}
game_windows() {
    xdotool search --onlyvisible --classname '^torvella$' 2>/dev/null | wc -l
}
windows_are() {
    [ "$(game_windows)" -eq "$1" ]
}

# Whether the game's clock has gone on by the given seconds since the moment given, in
# $EPOCHREALTIME. libfaketime runs it CLOCK_RATE times as fast as the machine's, whatever
# the load.
game_time_passed() {
    awk -v since="$1" -v now="$EPOCHREALTIME" -v wanted="$2" -v rate="$CLOCK_RATE" \
        'BEGIN { exit !((now - since) * rate >= wanted) }'
}

press p
wait_for_screen "PAUSED over the stage" paused_shown
paused_at=$EPOCHREALTIME
read_stocks
paused_stocks=("${stock_prints[@]}")
keep_shot pause-paused
# 45 s of the game's time, past the next income had the clock run.
poll_until "45 s of the game's time under PAUSED" game_time_passed "$paused_at" 45
# A key would only resume; a click that opens the Game menu shows that the game has been
# through its event loop since, and would have paid the income that had come due.
closed=$(game_windows)
game_menu_title
poll_until "the Game menu to open under PAUSED" windows_are $((closed + 1))
screen_shows paused_shown || fail "the stage no longer shows PAUSED"
read_stocks
[ "${stock_prints[*]}" = "${paused_stocks[*]}" ] || fail "the stocks changed while paused"
keep_shot pause-game-menu
game_menu_title
poll_until "the Game menu to close" windows_are "$closed"

press p
wait_for_screen "the overview without the veil" overview_shown
read_stocks
wait_for_screen_game_time "an income after P resumed" stocks_moved_from "${stock_prints[@]}"
keep_shot pause-resumed

click_and_expect_exit "EXIT" click_control "${EXIT[@]}"
e2e_pass
