#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The long run of every fuzz target: each explores for SECONDS from its committed corpus (with
# its dictionary, where it has one), and the figures of each run are printed at the end. What
# a run finds (new inputs, a crashing input, the log) stays in BUILD_DIR/long-run/<target>/;
# the committed corpus is left alone.
# Usage: bench/fuzz.sh [SECONDS [BUILD_DIR]]    (default 1800 s each, build/fuzz, built
#   with: cmake --preset fuzz && cmake --build --preset fuzz)

set -euo pipefail

readonly seconds=${1:-1800}
readonly build=${2:-build/fuzz}
readonly corpora=tests/fuzz/corpus
readonly targets=(number_text_read number_text_write saved_game_read)
cd "$(dirname "$0")/.."

for target in "${targets[@]}"; do
    if [ ! -x "$build/tests/fuzz/fuzz_$target" ]; then
        echo "no $build/tests/fuzz/fuzz_$target: build the fuzz preset first" >&2
        exit 1
    fi
done

# The value of libFuzzer's final "stat::NAME:" line in a log.
stat_of() {
    awk -v key="stat::$2:" '$1 == key { print $2 }' "$1"
}

# The coverage figures of the last progress line: "cov: 179 ft: 446 corp: 107/5731b".
last_progress() {
    grep -E '^#[0-9]+' "$1" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]+'
}

faults=0
results=()
for target in "${targets[@]}"; do
    out=$build/long-run/$target
    rm -rf "$out"
    mkdir -p "$out/found"
    extra=()
    [ -f "tests/fuzz/$target.dict" ] && extra+=("-dict=tests/fuzz/$target.dict")
    echo "fuzzing $target for ${seconds}s..." >&2
    status=0
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/" "${extra[@]}" "$out/found" "$corpora/$target" \
        >"$out/log" 2>&1 || status=$?
    verdict="no fault"
    if [ "$status" -ne 0 ]; then
        verdict="FAULT (status $status), see $out/log"
        faults=$((faults + 1))
    fi
    results+=("$(printf '%-18s %6ss %12s runs %8s/s  %s  new %s  peak %s MB  %s' "$target" \
        "$seconds" "$(stat_of "$out/log" number_of_executed_units)" \
        "$(stat_of "$out/log" average_exec_per_sec)" "$(last_progress "$out/log")" \
        "$(stat_of "$out/log" new_units_added)" "$(stat_of "$out/log" peak_rss_mb)" "$verdict")")
done

printf '%s\n' "${results[@]}"
[ "$faults" -eq 0 ]
