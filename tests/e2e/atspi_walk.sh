#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game read and played through AT-SPI, as a screen reader does: an accessibility bus
# of its own beside the scenario's private session bus, both gone when the scenario ends.
# The game's clock runs 30 times as fast, so the incomes that pay for BARRACK arrive
# within seconds.
# Usage: atspi_walk.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=e2e_keys.sh
source "$here/e2e_keys.sh"

[ $# -eq 2 ] || fail_early "usage: atspi_walk.sh PROGRAM OUTPUT_DIR"
launcher=$(dpkg -L at-spi2-core 2>/dev/null | grep '/at-spi-bus-launcher$' | head -n 1)
[ -n "$launcher" ] || fail_early "at-spi2-core is missing (scripts/install-deps.sh installs it)"
# Debian's bindings serve Debian's own python, whatever else the PATH offers first.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail_early "python3-pyatspi is missing (scripts/install-deps.sh installs it)"

# On the scenario's session bus, where the game and the walk look for it.
start_accessibility_bus() {
    "$launcher" --launch-immediately >"$e2e_work/at-spi.log" 2>&1 &
    helper_pids+=($!)
}
before_game=start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
speed_up_game_clock 30
e2e_start "$1" "$2" atspi_walk

"$python" "$here/atspi_walk.py" "$e2e_output/atspi_walk-trees.txt" || fail "the walk over AT-SPI failed"
poll_until "the game to end after EXIT" process_ended "$game_pid"
collect_game_status
[ "$game_status" -eq 0 ] || fail "EXIT ended the game with status $game_status, expected 0"
kept_shots+=("$e2e_output/atspi_walk-trees.txt")
e2e_pass
