#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real games on one saved game. The first plays NEW GAME and claims the file; a second
# started on the same data folder says at its start, in a box, that the saved game is in
# use, and ends at once on SIGTERM while that box waits for OK. The first, its box for a
# clown fish ordered with no resource chosen open, ends at once on SIGTERM too, saved, and
# frees the file.
# Usage: two_games.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"

[ $# -eq 2 ] || fail_early "usage: two_games.sh PROGRAM OUTPUT_DIR"
e2e_start "$1" "$2" two_games
saved="$XDG_DATA_HOME/torvella/saved-game.json"

# The windows of a process named as the game names them: its stage or title, and its box.
windows_of() {
    xdotool search --onlyvisible --pid "$1" --name '^TORVELLA II$' 2>/dev/null | wc -l
}
box_open() {
    game_running
    [ "$(windows_of "$1")" -ge 2 ]
}
# Sends SIGTERM and expects the end within the step's time, with status 0.
end_by_signal() {
    local what=$1 pid=$2 status=0
    kill -TERM "$pid"
    poll_until "$what to end on SIGTERM" process_ended "$pid"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$what ended with status $status on SIGTERM, expected 0"
}

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
wait_for_screen "the title" title_painted
click_control "${NEW_GAME[@]}"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
poll_until "the first game's claim on the saved game" [ -s "$saved.lock" ]
[ "$(head -n 1 "$saved.lock")" = "$game_pid" ] || fail "the claim is not the first game's"

"${game_launcher[@]}" "$e2e_program" >"$e2e_work/second.log" 2>&1 &
second_pid=$!
helper_pids+=("$second_pid")
poll_until "the second game's box" box_open "$second_pid"
end_by_signal "the second game" "$second_pid"
[ ! -e "$saved" ] || fail "the second game wrote the saved game"
[ "$(head -n 1 "$saved.lock")" = "$game_pid" ] || fail "the second game took the claim"

click_control "${IMG_RESS_CENTER[@]}"
wait_for_screen "the resource center" ressource_shown
click_control "${IMG_ANEMON[@]}"
poll_until "the box asking for a resource" box_open "$game_pid"
end_by_signal "the first game" "$game_pid"
game_pid=""
grep -q '"screen":"ressource"' "$saved" || fail "the first game was not saved as it ended"
[ ! -e "$saved.lock" ] || fail "the first game left its claim behind"
e2e_pass
