#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the normal and the sanitizer configurations and runs every test in both; the normal
# one also builds the Debian package and checks it, and its hardening. Runs each fuzz target
# for a few seconds under libFuzzer, then checks the licence headers. First it builds the
# tree as players and packagers do, with no preset and the tests off, so that a target that
# leans on the tests' cannot break that build unseen. At its end, passed or failed, it
# prints where its time went.
set -euo pipefail
cd "$(dirname "$0")/.."

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"

# A line per step, "NAME|WALL|CPU" in microseconds; under a test step, a line per label
# with the time its tests took, as ctest adds it up (a test with two labels counts twice).
# CPU time (user and system, of the processes the step waited for) tells the step's own
# cost when other work shares the machine; wall time tells the wait.
timings=()
step_name=""
step_wall=0
step_cpu=0
ctest_log=""

wall_now() {
    echo "${EPOCHREALTIME/[.,]/}"
}

# Sets cpu_now; `times` must run in this shell, not in a subshell, to see its children.
cpu_now() {
    times >"$runtime_dir/times"
    cpu_now=$(tail -n 1 "$runtime_dir/times" | awk '{
        for (i = 1; i <= 2; i++) { split($i, part, /[ms]/); total += part[1] * 60 + part[2] }
        printf "%d", total * 1000000 }')
}

step() {
    step_name=$1
    shift
    step_wall=$(wall_now)
    cpu_now
    step_cpu=$cpu_now
    "$@"
    cpu_now
    timings+=("$step_name|$(($(wall_now) - step_wall))|$((cpu_now - step_cpu))")
    step_name=""
}

# Runs a preset's tests and notes the time of each label, passed or failed.
test_step() {
    ctest_log="$runtime_dir/ctest-$1.log"
    step "$1: tests" run_ctest "$1" "$ctest_log"
    note_label_times
}

# From ctest's closing lines: "Label Time Summary:", then "NAME = SECONDS sec*proc (N tests)"
# a label.
note_label_times() {
    local label seconds
    while read -r label seconds; do
        timings+=("  label $label|$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000000 }')|")
    done < <(sed -n 's/^\([^ ]*\) *= *\([0-9.]*\) sec\*proc.*/\1 \2/p' "$ctest_log")
    ctest_log=""
}

run_ctest() {
    ctest --preset "$1" | tee "$2"
}

seconds() {
    [ -n "$1" ] && printf '%d.%d' $(($1 / 1000000)) $(($1 % 1000000 / 100000))
}

print_timings() {
    local status=$? line name wall cpu total_wall=0 total_cpu=0
    if [ -n "$step_name" ]; then
        cpu_now
        timings+=("$step_name (failed)|$(($(wall_now) - step_wall))|$((cpu_now - step_cpu))")
        [ -z "$ctest_log" ] || note_label_times
    fi
    printf '\nWhere the time went, in seconds:\n  %-34s %8s %8s\n' "" wall cpu
    for line in "${timings[@]}"; do
        IFS='|' read -r name wall cpu <<<"$line"
        if [ -n "$cpu" ]; then
            total_wall=$((total_wall + wall))
            total_cpu=$((total_cpu + cpu))
        fi
        printf '  %-34s %8s %8s\n' "$name" "$(seconds "$wall")" "$(seconds "$cpu")"
    done
    printf '  %-34s %8s %8s\n' total "$(seconds "$total_wall")" "$(seconds "$total_cpu")"
    rm -rf "$runtime_dir"
    exit "$status"
}
trap print_timings EXIT

step installs scripts/install-deps.sh test
step "plain: configure" cmake -S . -B build/plain
step "plain: build" env CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" cmake --build build/plain
step "default: configure" cmake --preset default
step "default: build" cmake --build --preset default
test_step default
step lint scripts/lint.sh build/default
step hardening scripts/check-hardening.sh build/default
step "sanitize: configure" cmake --preset sanitize
step "sanitize: build" cmake --build --preset sanitize
test_step sanitize
step "fuzz: configure" cmake --preset fuzz
step "fuzz: build" cmake --build --preset fuzz
test_step fuzz
step "reuse lint" reuse lint
