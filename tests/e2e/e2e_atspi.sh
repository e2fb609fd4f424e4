# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2154 # before_game and e2e_work are e2e_lib.sh's
# Sourced after e2e_lib.sh, before the display starts, by the scenarios that read the game over
# AT-SPI as a screen reader does: an accessibility bus of its own beside the scenario's
# private session bus, both gone when the scenario ends, and the readers beside this file.

atspi_bus_launcher=$(dpkg -L at-spi2-core 2>/dev/null | grep '/at-spi-bus-launcher$' | head -n 1)
[ -n "$atspi_bus_launcher" ] || fail_early "at-spi2-core is missing (scripts/install-deps.sh installs it)"
# Debian's bindings serve Debian's own python, whatever else the PATH offers first.
readonly atspi_python=/usr/bin/python3
"$atspi_python" -c 'import pyatspi' 2>/dev/null ||
    fail_early "python3-pyatspi is missing (scripts/install-deps.sh installs it)"

# On the scenario's session bus, where the game and the readers look for it.
start_accessibility_bus() {
    "$atspi_bus_launcher" --launch-immediately >"$e2e_work/at-spi.log" 2>&1 &
    helper_pids+=($!)
}
before_game=start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Runs the reader SCRIPT (a python file beside this one) with its arguments. The readers
# share atspi_tree.py, whose compiled form must not land in the source tree.
run_reader() {
    "$atspi_python" -B "$(dirname "${BASH_SOURCE[0]}")/$1" "${@:2}"
}
