#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The title window as it opens, NEW GAME into the bar and the overview, and EXIT; both
# windows carry the game's icon.
# Usage: title.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: title.sh PROGRAM OUTPUT_DIR"
e2e_start "$1" "$2" title

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
check_window_icon
centre_x=$(((SCREEN_W - $(px "$TITLE_W")) / 2))
centre_y=$(((SCREEN_H - $(px "$TITLE_H")) / 2))
if ((window_x < centre_x - 1 || window_x > centre_x + 1 || window_y < centre_y - 1 || window_y > centre_y + 1)); then
    fail "the title window lies at $window_x,$window_y, not centred at $centre_x,$centre_y"
fi

wait_for_screen "the title's sea-weed bed on dark blue" title_painted
wait_for_screen "a bubble on the title" title_has_bubbles
# The focus stands on NEW GAME, but its ring is for keyboard players only.
no_ring_around "${NEW_GAME[@]}" || fail "a focus ring stands around NEW GAME"
keep_shot title

click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
check_window_icon
# At scale 1, with the menu bar above the design, centred on the screen.
stage_y=$(((SCREEN_H - window_h) / 2))
if [ "$window_scale" != 1.000000 ] || ((menu_bar_height == 0)) || ((window_x != 0)) ||
    ((window_y < stage_y - 1 || window_y > stage_y + 1)); then
    fail "the stage lies at $window_x,$window_y at scale $window_scale under a bar of" \
        "$menu_bar_height px; expected scale 1 under a menu bar, across the screen at y = $stage_y"
fi
wait_for_screen "the overview beside the bar" overview_shown
no_ring_around "${IMG_RESS_CENTER[@]}" || fail "a focus ring stands around the first picture"
check_starting_stocks
keep_shot overview

click_and_expect_exit "EXIT" click_control "${EXIT[@]}"
e2e_pass
