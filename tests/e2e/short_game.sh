#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A short real game: BARRACK priced and refused for want of CORAL and SEASHELL, then a
# clown fish ordered for CORAL, paid from SEA WEED and GLASS FISH, and EXIT.
# Usage: short_game.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: short_game.sh PROGRAM OUTPUT_DIR"
# The first incomes arrive 30 s of the game's time after NEW GAME; the checks read the
# stocks as they stand before them. A tenth of the machine's pace puts them 300 s away,
# past the scenario's time limit, however slow the machine: the game's rules all the same.
# The sanitizer build plays at the machine's pace (set_game_clock_rate), with 30 s of margin.
set_game_clock_rate "$1" 0.1
e2e_start "$1" "$2" short_game

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
wait_for_screen "the title" title_painted
click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
# Each screen takes the focus as it shows; a game played with the mouse shows no ring.
no_ring_around "${IMG_RESS_CENTER[@]}" || fail "a focus ring stands around the first picture"
check_starting_stocks
starting_stocks=("${stock_prints[@]}")

# BARRACK costs 100, 100, 500, 250 against stocks of 100, 200, 100, 50.
click_control "${IMG_CONS_CENTER[@]}"
wait_for_screen "the construction center" construction_shown
no_ring_around "${LIST_BUILD[@]}" || fail "a focus ring stands around the list"
unsold_list=$(region_prints "$(region "${LIST_BUILD[@]}")")
click_twips "${FIRST_LIST_LINE[@]}"
wait_for_screen "the BARRACK price in the cost panel" cost_panel_shown
check_cost_colours white white red red
keep_shot construction

# A refused BUILD leaves no trace; going back to the overview proves the click was handled.
click_control "${BUILD[@]}"
click_control "${CONS_BACK[@]}"
wait_for_screen "the overview after BUILD" overview_shown
read_stocks
[ "${stock_prints[*]}" = "${starting_stocks[*]}" ] || fail "the refused BUILD changed the stocks"
click_control "${IMG_CONS_CENTER[@]}"
wait_for_screen "the construction center again" construction_shown
[ "$(region_prints "$(region "${LIST_BUILD[@]}")")" = "$unsold_list" ] ||
    fail "the refused BUILD changed the list of buildings"
screen_has "$(no_ink "$(region "${CONS_TRACK[@]}")" "$RED")" || fail "the refused BUILD started a construction"

# The clown fish costs 50, 100, 0, 0.
click_control "${CONS_BACK[@]}"
wait_for_screen "the overview" overview_shown
click_control "${IMG_RESS_CENTER[@]}"
wait_for_screen "the resource center" ressource_shown
no_ring_around "${INCOME_TITLE[@]}" || fail "a focus ring stands around INCOME"
screen_has "$(region "${IMG_RESS[@]}") $DARK_BLUE eq 100" || fail "a resource is shown before any was chosen"
click_control "${CORAL_NAME[@]}"
wait_for_screen "the CORAL picture" resource_chosen
click_control "${IMG_ANEMON[@]}"
wait_for_screen "the clown-fish order's progress bar" order_running
keep_shot ressource

# Figures print alike when their texts match: SEA WEED now reads as SEASHELL's 50 and
# GLASS FISH as CORAL's 100, and those two stand as they started.
stocks_after_order() {
    read_stocks
    [ "${stock_prints[0]}" = "${starting_stocks[3]}" ] &&
        [ "${stock_prints[1]}" = "${starting_stocks[2]}" ] &&
        [ "${stock_prints[2]}" = "${starting_stocks[2]}" ] &&
        [ "${stock_prints[3]}" = "${starting_stocks[3]}" ]
}
wait_for_screen "the stocks to fall to 50, 100, 100, 50" stocks_after_order

click_and_expect_exit "EXIT" click_control "${EXIT[@]}"
e2e_pass
