#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a window manager on a small screen, as a desktop shows it: the title and
# the stage open whole inside the work area, frame and all, centred there and as large as
# fits; EXIT shows whole and ends the game.
# Usage: managed_fit.sh PROGRAM OUTPUT_DIR SCREEN_WIDTH SCREEN_HEIGHT PANEL_HEIGHT

here=$(dirname "$0")
if [ $# -ne 5 ]; then
    echo "usage: managed_fit.sh PROGRAM OUTPUT_DIR SCREEN_WIDTH SCREEN_HEIGHT PANEL_HEIGHT" >&2
    exit 1
fi
SCREEN_W=$3
SCREEN_H=$4
panel=$5
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"

e2e_start_managed "$1" "$2" "managed-${SCREEN_W}x${SCREEN_H}" "$panel"
work_h=$((SCREEN_H - panel))

# The current window's frame lies inside the work area, centred there within SLACK
# pixels, and touches two opposite edges of it within a pixel when FILLS says so.
expect_fitted() {
    local what=$1 fills=$2 slack=$3 x y w h
    read -r x y w h <<<"$(window_frame)"
    ((x >= 0 && y >= 0 && x + w <= SCREEN_W && y + h <= work_h)) ||
        fail "the $what's frame, ${w}x${h} at $x,$y, is not inside the ${SCREEN_W}x${work_h} work area"
    (((2 * x + w - SCREEN_W) ** 2 <= 4 * slack ** 2 && (2 * y + h - work_h) ** 2 <= 4 * slack ** 2)) ||
        fail "the $what's frame, ${w}x${h} at $x,$y, is not centred in the work area"
    if [ "$fills" = fills ] && ((w < SCREEN_W - 1 && h < work_h - 1)); then
        fail "the $what's frame, ${w}x${h}, could be larger in the ${SCREEN_W}x${work_h} work area"
    fi
}

# The overview's two pictures and the four stocks; at a fractional scale the edges of
# the text blend into their neighbour pixels, so no strip is asked to be all one colour.
overview_at_any_scale() {
    screen_has "$(picture "${IMG_RESS_CENTER[@]}")" "$(picture "${IMG_CONS_CENTER[@]}")" \
        "$(ink "$(stock_region 0)" "$WHITE")" "$(ink "$(stock_region 1)" "$WHITE")" \
        "$(ink "$(stock_region 2)" "$WHITE")" "$(ink "$(stock_region 3)" "$WHITE")"
}

wait_for_scaled_window "$TITLE_W" "$TITLE_H"
wait_for_screen "the title's sea-weed bed on dark blue" title_painted
# The title opens before any frame is known and is framed and placed again once it is;
# openbox then sets it down by the height of its title bar.
expect_fitted title small 24
keep_shot "managed-${SCREEN_W}x${SCREEN_H}-title"

click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview beside the bar" overview_at_any_scale
expect_fitted stage fills 1
keep_shot "managed-${SCREEN_W}x${SCREEN_H}-overview"

# EXIT is whole: its strip lies above the panel, and its ink is as tall as its capitals.
exit_strip=$(region $((EXIT[0] - 150)) $((EXIT[1] - 75)) $((EXIT[2] + 300)) $((EXIT[3] + 150)))
strip_bottom=$(($(screen_y $((EXIT[1] + EXIT[3] + 75))) + 1))
((strip_bottom <= work_h)) || fail "EXIT reaches y = $strip_bottom, past the work area's $work_h"
read -r _ ink_h _ <<<"$(ink_prints "$exit_strip")"
cap_h=$(awk -v s="$window_scale" 'BEGIN { printf "%d", 14 * s }')
((ink_h >= cap_h)) || fail "EXIT shows $ink_h pixels high, less than its capitals' $cap_h"

click_and_expect_exit "EXIT" click_control "${EXIT[@]}"
e2e_pass
