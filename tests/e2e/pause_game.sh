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
speed_up_game_clock 30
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

press p
wait_for_screen "PAUSED over the stage" paused_shown
read_stocks
paused_stocks=("${stock_prints[@]}")
keep_shot pause-paused
# 1.5 s at 30 times: 45 s of the game's clock, past the next income had it run.
sleep 1.5
screen_shows paused_shown || fail "the stage no longer shows PAUSED"
read_stocks
[ "${stock_prints[*]}" = "${paused_stocks[*]}" ] || fail "the stocks changed while paused"

press p
wait_for_screen "the overview without the veil" overview_shown
read_stocks
poll_until "an income after P resumed" screen_shows stocks_moved_from "${stock_prints[@]}"
keep_shot pause-resumed

click_and_expect_exit "EXIT" click_control "${EXIT[@]}"
e2e_pass
