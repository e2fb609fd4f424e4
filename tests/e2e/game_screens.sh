# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2154 # constants for the scenarios; shot comes from e2e_lib.sh
# The game's screens as the scenarios see them, sourced after e2e_lib.sh: where the
# controls lie, in twips relative to their window as the window classes place them, and
# what each screen must show. Checks read the current screenshot and only answer yes or
# no, so that wait_for_screen can poll them.

readonly TITLE_W=7080
readonly TITLE_H=6075
readonly STAGE_W=15360
readonly STAGE_H=11520

# Title.
readonly NEW_GAME=(2040 3120 2970 435)

# Bar; the stock figures in the order SEA WEED, GLASS FISH, CORAL, SEASHELL. A figure's
# label sizes itself to its text, so a figure is read from a strip wide enough for any.
readonly EXIT=($((BAR_X + 960)) 10800 750 435)
readonly STOCK_TOPS=(360 1440 2400 3480)
readonly COST_TOPS=(2040 3120 4080 5160)

# Overview.
readonly IMG_CONS_CENTER=(4920 1800 2335 3615)
readonly IMG_RESS_CENTER=(240 1800 3800 3600)

# Construction center.
readonly CONS_PICTURE=(120 1440 4050 6270)
readonly LIST_BUILD=(4440 1440 2655 2730)
readonly FIRST_LIST_LINE=(4560 1530)
readonly BUILD=(7200 1440 690 300)
readonly CONS_BACK=(10440 10680 2280 300)
readonly CONS_TRACK=(7200 1800 5595 135)

# Resource center; the header INCOME stands in the income frame at (9840, 1440).
readonly INCOME_TITLE=($((9840 + 600)) $((1440 + 240)) 1590 510)
# The strip of the SEA WEED income figure, right-aligned near the income frame's right edge,
# and that of CORAL's, three lines below.
readonly FIRST_INCOME=($((9840 + 1275)) $((1440 + 1440)) 1260 435)
readonly CORAL_INCOME=($((9840 + 1275)) $((1440 + 3720)) 1260 435)
readonly CORAL_NAME=($((9840 + 240)) $((1440 + 3360)) 2295 375)
readonly IMG_RESS=(120 5520 4800 3600)
readonly IMG_ANEMON=(9480 7680 3195 2130)
readonly ANEMON_TRACK=(9480 9840 3200 135)
readonly ANEMON_FILL_START=(9480 9840 150 135)

stock_region() {
    region $((BAR_X + 1275)) "${STOCK_TOPS[$1]}" 1260 435
}

cost_region() {
    region $((COST_X + 1230)) $((COST_Y + ${COST_TOPS[$1]})) 1065 435
}

# Rules for screen_has. A picture is on display when hardly any of its rectangle shows
# the background; a figure or a caption when some of its strip takes its colour.
picture() {
    echo "$(region "$@") $DARK_BLUE lt 5"
}

ink() {
    echo "$1 $2 ge 1"
}

no_ink() {
    echo "$1 $2 eq 0"
}

# The first stroke of the sea-weed bed stands 1000 twips tall at the left edge, whatever
# the random growth of the others. Bubbles land anywhere, over the stroke too, so its
# strip only has to be mostly green.
title_painted() {
    screen_has "$(region 0 $((TITLE_H - 900)) 60 900) $SEAWEED_GREEN ge 50" \
        "$(region 0 0 $TITLE_W 600) $DARK_BLUE ge 90"
}

# A bubble is a 1-pixel outline in RGB(150,150,255), antialiased: its pixels blend that
# colour with whatever lies below (the dark blue, the sea weed or the blue title) in some
# share a. Every background has no red, so a = red / 150 and the green and blue must then
# match. The pale NEW GAME caption blends another colour and never passes.
title_has_bubbles() {
    local count
    count=$(convert "$shot" -crop "$(region 0 0 "$TITLE_W" "$TITLE_H")" +repage -depth 8 \
        -format %c histogram:info:- |
        awk -F '[(),]' '
            function near(value, target) { return value >= target - 6 && value <= target + 6 }
            function over(g0, b0) { return near($3, g0 + a * (150 - g0)) && near($4, b0 + a * (255 - b0)) }
            {
                a = $2 / 150
                if (a >= 0.4 && a <= 1.04 && (over(0, 64) || over(75, 0) || over(0, 255))) n += $1
            }
            END { print n + 0 }')
    [ "$count" -ge 1 ]
}

# Both pictures, the bar's bare margin and its four stock figures.
overview_shown() {
    screen_has "$(picture "${IMG_RESS_CENTER[@]}")" "$(picture "${IMG_CONS_CENTER[@]}")" \
        "$(region "$BAR_X" 0 120 "$STAGE_H") $DARK_BLUE eq 100" \
        "$(ink "$(stock_region 0)" "$WHITE")" "$(ink "$(stock_region 1)" "$WHITE")" \
        "$(ink "$(stock_region 2)" "$WHITE")" "$(ink "$(stock_region 3)" "$WHITE")"
}

# Fills stock_prints with the ink of the four stock figures.
read_stocks() {
    mapfile -t stock_prints < <(ink_prints "$(stock_region 0)" "$(stock_region 1)" \
        "$(stock_region 2)" "$(stock_region 3)")
    [ ${#stock_prints[@]} -eq 4 ] || fail "could not read the stock figures"
}
stock_prints=()

# The game opens on 100, 200, 100, 50: SEA WEED and CORAL print alike, the others apart.
check_starting_stocks() {
    read_stocks
    [ "${stock_prints[0]}" = "${stock_prints[2]}" ] ||
        fail "SEA WEED and CORAL should both start at 100"
    if [ "${stock_prints[1]}" = "${stock_prints[0]}" ] || [ "${stock_prints[3]}" = "${stock_prints[0]}" ] ||
        [ "${stock_prints[3]}" = "${stock_prints[1]}" ]; then
        fail "the starting stocks should read 100, 200, 100, 50"
    fi
}

construction_shown() {
    screen_has "$(picture "${CONS_PICTURE[@]}")" "$(ink "$(region "${LIST_BUILD[@]}")" "$WHITE")"
}

cost_panel_shown() {
    screen_has "$(ink "$(cost_region 0)" "$WHITE")" ||
        screen_has "$(ink "$(cost_region 0)" "$RED")"
}

# Each figure of the cost panel in white where the stock covers it, in red where short.
check_cost_colours() {
    local names=("SEA WEED" "GLASS FISH" "CORAL" "SEASHELL") expected=("$@") resource shown absent
    for resource in 0 1 2 3; do
        if [ "${expected[$resource]}" = white ]; then
            shown=$WHITE absent=$RED
        else
            shown=$RED absent=$WHITE
        fi
        screen_has "$(ink "$(cost_region "$resource")" "$shown")" \
            "$(no_ink "$(cost_region "$resource")" "$absent")" ||
            fail "the ${names[$resource]} price should be ${expected[$resource]}"
    done
}

ressource_shown() {
    screen_has "$(picture "${IMG_ANEMON[@]}")" "$(ink "$(region "${FIRST_INCOME[@]}")" "$WHITE")"
}

resource_chosen() {
    screen_has "$(picture "${IMG_RESS[@]}")"
}

# The order runs: the red track under the clown fish, the blue fill setting out from its
# left end.
order_running() {
    screen_has "$(region "${ANEMON_TRACK[@]}") $RED ge 5" "$(region "${ANEMON_FILL_START[@]}") $BLUE ge 5"
}

# The clown fish raised CORAL's income from SEA WEED's 50 to 75: the two figures print apart.
coral_income_raised() {
    local prints
    mapfile -t prints < <(ink_prints "$(region "${FIRST_INCOME[@]}")" "$(region "${CORAL_INCOME[@]}")")
    [ ${#prints[@]} -eq 2 ] && [ "${prints[0]}" != "${prints[1]}" ]
}

# A faster clock may end the order between two screenshots on a loaded machine: either
# sign tells that it was placed.
order_placed() {
    order_running || coral_income_raised
}

order_done() {
    coral_income_raised && ! order_running
}
