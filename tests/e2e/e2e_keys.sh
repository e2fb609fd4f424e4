# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the constants serve the scenarios that source this
# Sourced after e2e_lib.sh by the scenarios that play with the keys or set the pace of the
# game's clock: the focus ring, keys sent to the game's window, and the clock's rate.

# The focus ring's colour, as the stage paints it.
readonly RING=255,215,0

# With no window manager a window takes the keys only when told to.
focus_game_window() {
    local width=$1 height=$2 id X="" Y="" WIDTH="" HEIGHT=""
    for id in $(xdotool search --onlyvisible --name '^TORVELLA II$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
        if [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ]; then
            xdotool windowfocus "$id"
            return 0
        fi
    done
    fail "no ${width}x${height} window to give the keys to"
}

# Sends keys in xdotool's names, e.g. press Tab Tab Return.
press() {
    xdotool key --delay 30 "$@"
}

# The ring runs a few pixels outside the control's rectangle (X Y W H in twips): part of
# the strip just above it takes the ring's colour.
ring_around() {
    screen_has "$(region "$1" $(($2 - 90)) "$3" 90) $RING ge 10"
}

no_ring_around() {
    screen_has "$(region "$1" $(($2 - 90)) "$3" 90) $RING eq 0"
}

# Runs PROGRAM with its clock going RATE times as fast as the machine's, through
# libfaketime; its timers follow, so a 30-second income arrives in 30/RATE seconds. A rate
# below 1 slows it down. A sanitizer build's game keeps the machine's pace: libfaketime and
# the sanitizers' runtime hang each other at start, so the scenarios that need another pace
# run in the default configuration only (CMakeLists.txt).
set_game_clock_rate() {
    local program=$1 rate=$2 library
    ! ldd "$program" | grep -q libasan || return 0
    library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
    [ -n "$library" ] || fail_early "libfaketime is missing (scripts/install-deps.sh installs it)"
    game_launcher=(env LD_PRELOAD="$library" FAKETIME="+0 x$rate" NO_FAKE_STAT=1)
}
