#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game read and played through AT-SPI, as a screen reader does. The game's clock runs
# 30 times as fast, so the incomes that pay for BARRACK arrive within seconds.
# Usage: atspi_walk.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"
# shellcheck source=e2e_atspi.sh
source "$here/e2e_atspi.sh"

[ $# -eq 2 ] || fail_early "usage: atspi_walk.sh PROGRAM OUTPUT_DIR"
set_game_clock_rate "$1" 30
e2e_start "$1" "$2" atspi_walk

run_reader atspi_walk.py "$e2e_output/atspi_walk-trees.txt" || fail "the walk over AT-SPI failed"
poll_until "the game to end after EXIT" process_ended "$game_pid"
collect_game_status
[ "$game_status" -eq 0 ] || fail "EXIT ended the game with status $game_status, expected 0"
kept_shots+=("$e2e_output/atspi_walk-trees.txt")
e2e_pass
