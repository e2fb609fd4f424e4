#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every end-to-end scenario (each ctest test labelled e2e) ten times in a row on a
# loaded machine: two CPU-bound loops run beside it the whole time. Prints a line a
# scenario: the runs that passed out of ten and the slowest run's seconds; fails if any run
# failed. The log of each failed run is kept in the build tree's test-output/e2e-under-load/.
# Usage: scripts/e2e-under-load.sh [BUILD_DIR]    (a built tree; default build/default)
#
# Each run goes through ctest, so that the scenario runs with the arguments, environment
# and timeout that the suite gives it.
set -euo pipefail

readonly RUNS=10
readonly BUSY_LOOPS=2

build=${1:-build/default}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: configure and build it first" >&2; exit 1; }
logs="$build/test-output/e2e-under-load"
mkdir -p "$logs"

busy_pids=()
run_pid=""

start_busy_loops() {
    local loop
    for ((loop = 0; loop < BUSY_LOOPS; loop++)); do
        (while :; do :; done) &
        busy_pids+=($!)
    done
}

stop_busy_loops() {
    local pid
    for pid in "${busy_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    busy_pids=()
}

# Runs one scenario through ctest; returns its status. ctest runs in a session of its own,
# and this shell waits for it in the background, so that Ctrl+C reaches the traps below at
# once, and they end ctest, the scenario and all it started, as one group.
run_scenario() {
    local status=0
    setsid ctest --test-dir "$build" -R "$(exact_pattern "$1")" --output-on-failure >"$2" 2>&1 &
    run_pid=$!
    wait "$run_pid" || status=$?
    run_pid=""
    return "$status"
}

stop_run() {
    [ -n "$run_pid" ] || return 0
    kill -TERM -- "-$run_pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
    run_pid=""
}

# The loops end with the script however it ends: done, failed, or stopped with Ctrl+C.
trap 'stop_run; stop_busy_loops' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The names of the tests labelled e2e, one a line.
scenarios() {
    ctest --test-dir "$build" -N -L e2e | sed -n 's/^ *Test *#[0-9]*: *//p'
}

# A regular expression that matches NAME alone.
exact_pattern() {
    printf '^%s$' "$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")"
}

# Seconds, to a tenth, between two $EPOCHREALTIME readings.
seconds_between() {
    awk -v from="$1" -v to="$2" 'BEGIN { printf "%.1f", to - from }'
}

mapfile -t names < <(scenarios)
[ ${#names[@]} -gt 0 ] || { echo "no test labelled e2e in $build" >&2; exit 1; }

start_busy_loops
echo "${#names[@]} scenarios, $RUNS runs each, beside $BUSY_LOOPS busy loops"
rows=()
failed=0
for name in "${names[@]}"; do
    passed=0
    slowest=0
    for ((run = 1; run <= RUNS; run++)); do
        log="$logs/$name-run$run.log"
        started=$EPOCHREALTIME
        if run_scenario "$name" "$log"; then
            passed=$((passed + 1))
            rm -f "$log"
            outcome=passed
        else
            failed=1
            outcome="FAILED, log: $log"
        fi
        took=$(seconds_between "$started" "$EPOCHREALTIME")
        slowest=$(awk -v a="$slowest" -v b="$took" 'BEGIN { print (b > a) ? b : a }')
        echo "  $name run $run: $outcome in ${took}s"
    done
    rows+=("$name|$passed/$RUNS|$slowest")
done
stop_busy_loops

echo
printf '%-28s %8s %12s\n' scenario passed "slowest (s)"
for row in "${rows[@]}"; do
    IFS='|' read -r name passes slowest <<<"$row"
    printf '%-28s %8s %12s\n' "$name" "$passes" "$slowest"
done
exit "$failed"
