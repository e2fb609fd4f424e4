#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The economy over time, as a screen reader user meets it: two incomes at x4, S opens the
# statistics, whose table is read over AT-SPI by its headers; EXIT, CONTINUE and S again
# find the same history, gone on from where it was.
# Usage: statistics.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"
# shellcheck source=e2e_atspi.sh
source "$here/e2e_atspi.sh"

[ $# -eq 2 ] || fail_early "usage: statistics.sh PROGRAM OUTPUT_DIR"
set_game_clock_rate "$1" 10
e2e_start "$1" "$2" statistics

# The table as read into FILE: the headers name the game's time and each resource's stock
# and income; a row a recorded income from 0:00 on, every 0:30, SEA WEED's stock 50 up each.
check_table() {
    local file=$1 header
    header=$(head -n 1 "$file")
    for word in "SEA WEED" "GLASS FISH" "CORAL" "SEASHELL"; do
        [[ $header == *"$word"* ]] || fail "the table's headers do not name $word: $header"
    done
    awk -F'|' 'NR > 1 {
        row = NR - 2
        seconds = row * 30
        time = sprintf("%d:%02d", seconds / 60, seconds % 60)
        if ($1 != time) { print "row " row " reads " $1 ", expected " time; exit 1 }
        if ($3 != 100 + 50 * row) { print "row " row " has SEA WEED " $3; exit 1 }
    } END { if (NR < 4) { print "only " NR - 1 " rows"; exit 1 } }' "$file" ||
        fail "the table read over AT-SPI is not the game's history (see $file)"
}

wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
run_reader statistics_table.py press "NEW GAME" || fail "NEW GAME could not be pressed"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
wait_for_screen "the overview" overview_shown
focus_game_window "$window_w" "$window_h"
press plus plus
run_reader statistics_table.py ticks 2 || fail "two incomes did not come"
press s
run_reader statistics_table.py table "$e2e_output/statistics-first.txt" ||
    fail "the statistics window's table was not read"
check_table "$e2e_output/statistics-first.txt"
keep_shot statistics-open
run_reader statistics_table.py press EXIT || fail "EXIT could not be pressed"
poll_until "the game to end after EXIT" process_ended "$game_pid"
collect_game_status
[ "$game_status" -eq 0 ] || fail "EXIT ended the game with status $game_status, expected 0"

start_game
wait_for_window "$(px "$TITLE_W")" "$(px "$TITLE_H")"
run_reader statistics_table.py press CONTINUE || fail "CONTINUE could not be pressed"
wait_for_scaled_window "$STAGE_W" "$STAGE_H"
focus_game_window "$window_w" "$window_h"
press s
run_reader statistics_table.py table "$e2e_output/statistics-continued.txt" ||
    fail "the statistics window's table was not read after CONTINUE"
check_table "$e2e_output/statistics-continued.txt"
first_rows=$(($(wc -l <"$e2e_output/statistics-first.txt")))
head -n "$first_rows" "$e2e_output/statistics-continued.txt" |
    cmp -s - "$e2e_output/statistics-first.txt" ||
    fail "CONTINUE did not keep the history read before EXIT"
run_reader statistics_table.py press EXIT || fail "EXIT could not be pressed after CONTINUE"
poll_until "the continued game to end after EXIT" process_ended "$game_pid"
collect_game_status
[ "$game_status" -eq 0 ] || fail "EXIT ended the continued game with status $game_status"
kept_shots+=("$e2e_output/statistics-first.txt" "$e2e_output/statistics-continued.txt")
e2e_pass
