#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game with the keys alone: NEW GAME, a clown fish ordered for CORAL, BARRACK built
# once the stocks cover it, and EXIT, the focus ring showing the way. The game's clock runs
# 30 times as fast, so the incomes that pay for BARRACK arrive within seconds.
# Usage: keyboard_game.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: keyboard_game.sh PROGRAM OUTPUT_DIR"
set_game_clock_rate "$1" 30
e2e_start "$1" "$2" keyboard_game


wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
wait_for_screen "the title" title_painted
no_ring_around "${NEW_GAME[@]}" || fail "a focus ring stands around NEW GAME before any key"
# The ring shows from the first key that moves the focus; NEW GAME is all the chain holds.
focus_game_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
press Tab
wait_for_screen "the focus ring around NEW GAME" ring_around "${NEW_GAME[@]}"
press Return

wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
focus_game_window "$window_w" "$window_h"
wait_for_screen "the focus ring around the first picture" ring_around "${IMG_RESS_CENTER[@]}"
keep_shot keyboard-overview

# The resource center: INCOME, SEA WEED, GLASS FISH, then CORAL; two more to CLOWN FISH.
press Return
wait_for_screen "the resource center" ressource_shown
wait_for_screen "the focus ring around INCOME" ring_around "${INCOME_TITLE[@]}"
press Tab Tab Tab Return
wait_for_screen "the CORAL picture" resource_chosen
press Tab Tab Return
wait_for_screen "the clown-fish order's progress bar or its end" order_placed
keep_shot keyboard-ressource

# The faster clock ends the order within a second, often before a loaded machine presses
# the next key; the keys wait for its end, so that they meet one state: the ring on the
# CLOWN FISH caption, then the picture, then BACK TO OVERVIEW.
wait_for_screen_game_time "the clown-fish order's end" order_done
press Tab Tab Return
wait_for_screen "the overview again" overview_shown
press Tab Return
wait_for_screen "the construction center" construction_shown
wait_for_screen "the focus ring around the list" ring_around "${LIST_BUILD[@]}"

# BARRACK costs 100, 100, 500, 250; its price is worked out anew at each selection, white
# where the stock covers it. Each try moves the selection to the list's end and back, and
# reads the price only once the screen shows BARRACK selected again: a screenshot taken
# before the keys arrive would still show the clown fish's price, covered.
first_line_selected() {
    screen_has "$(region "${FIRST_LIST_LINE[@]}" 1500 150) $DARK_BLUE lt 10"
}
first_line_plain() {
    ! first_line_selected
}
barrack_covered_when_selected_anew() {
    press End
    wait_for_screen "the list's last line selected" first_line_plain
    press Home
    wait_for_screen "BARRACK selected" first_line_selected
    screen_has "$(ink "$(cost_region 0)" "$WHITE")" "$(no_ink "$(cost_region 0)" "$RED")" \
        "$(ink "$(cost_region 1)" "$WHITE")" "$(no_ink "$(cost_region 1)" "$RED")" \
        "$(ink "$(cost_region 2)" "$WHITE")" "$(no_ink "$(cost_region 2)" "$RED")" \
        "$(ink "$(cost_region 3)" "$WHITE")" "$(no_ink "$(cost_region 3)" "$RED")"
}
poll_game_time "BARRACK to become affordable" barrack_covered_when_selected_anew
press Tab Return
wait_for_screen "the construction's progress bar" \
    screen_has "$(region "${CONS_TRACK[@]}") $RED ge 5"
keep_shot keyboard-construction

# BUILD and the list are disabled now; Shift+Tab from BUILD wraps round to EXIT.
press shift+Tab
wait_for_screen "the focus ring around EXIT" ring_around "${EXIT[@]}"
click_and_expect_exit "Return on EXIT" press Return
e2e_pass
