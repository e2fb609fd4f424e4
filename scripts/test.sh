#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the normal and the sanitizer configurations and runs every test in both; the normal
# one also builds the Debian package and checks it, and its hardening, and is linted beside
# the steps that follow its build. Runs each fuzz target for a few seconds under libFuzzer,
# then checks the licence headers. After the default build it builds the tree as players
# and packagers do, with no preset and the tests off, so that a target that leans on the
# tests' cannot break that build unseen. ccache and the lint's remembered verdicts make a
# second run pay only for what changed. At its end, passed or failed, it prints where its
# time went.
set -euo pipefail
cd "$(dirname "$0")/.."

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"

# ccache keeps every configuration's objects between runs (a second run recompiles what
# changed); with paths taken relative to the tree, a fresh clone elsewhere reuses them too.
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export CCACHE_BASEDIR="$PWD"
# Two trees of the same sources then share objects, the debug information naming the first.
export CCACHE_NOHASHDIR=1
# Tests that only wait (a private X server, a game's clock) run beside those that compute.
test_jobs=$(($(nproc) + 2))

# A line per step, "NAME|WALL|CPU" in microseconds; under a test step, a line per label
# with the time its tests took, as ctest adds it up (a test with two labels counts twice).
# CPU time (user and system, of the step's processes) tells the step's own cost when other
# work shares the machine; wall time tells the wait.
timings=()
started=${EPOCHREALTIME/[.,]/}
step_name=""
step_wall=0
ctest_log=""

wall_now() {
    echo "${EPOCHREALTIME/[.,]/}"
}

# The CPU time, in microseconds, that the `times` output in the file gives: the shell's own
# and its children's, user and system.
cpu_of() {
    [ -s "$1" ] || return 0
    awk '{ for (i = 1; i <= 2; i++) { split($i, part, /[ms]/); total += part[1] * 60 + part[2] } }
        END { printf "%.0f", total * 1000000 }' "$1"
}

# Runs a command in a subshell that notes, when it ends, the CPU time it and its children
# took: the step's alone, whatever else ran beside it.
measured() {
    local times_file=$1
    shift
    (
        set +e
        "$@"
        status=$?
        times >"$times_file"
        exit "$status"
    )
}

step() {
    step_name=$1
    shift
    step_wall=$(wall_now)
    rm -f "$runtime_dir/times"
    measured "$runtime_dir/times" "$@"
    timings+=("$step_name|$(($(wall_now) - step_wall))|$(cpu_of "$runtime_dir/times")")
    step_name=""
}

# The lint needs only the default build and reads no test's output: it runs beside the
# steps after that build, on the cores their tests leave idle.
background_pid=""
background_step() {
    background_name=$1
    shift
    background_log="$runtime_dir/background.log"
    background_wall=$(wall_now)
    # In a process group of its own, so that a failure elsewhere can stop all of it.
    set -m
    measured "$runtime_dir/background-times" "$@" >"$background_log" 2>&1 &
    background_pid=$!
    set +m
}

wait_background_step() {
    local status=0
    wait "$background_pid" || status=$?
    background_pid=""
    cat "$background_log"
    timings+=("$background_name (beside)|$(($(wall_now) - background_wall))|$(cpu_of "$runtime_dir/background-times")")
    if [ "$status" -ne 0 ]; then
        echo "$background_name failed" >&2
        return "$status"
    fi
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
        timings+=("  label $label|$(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000000 }')|")
    done < <(sed -n 's/^\([^ ]*\) *= *\([0-9.]*\) sec\*proc.*/\1 \2/p' "$ctest_log")
    ctest_log=""
}

# ctest starts the tests it has timed the longest first, and those it has not in the order they
# are listed, where the longest of the sanitizer's came last and ran alone on a fresh tree.
# The default run's times, by the same names, rank them as well.
ranked_like_default() {
    local times=build/default/Testing/Temporary/CTestCostData.txt
    local own="build/$1/Testing/Temporary/CTestCostData.txt"
    if [ -f "$times" ] && [ ! -f "$own" ]; then
        mkdir -p "$(dirname "$own")"
        cp "$times" "$own"
    fi
}

run_ctest() {
    ctest --preset "$1" --parallel "$test_jobs" | tee "$2"
}

seconds() {
    [ -n "$1" ] && printf '%d.%d' $(($1 / 1000000)) $(($1 % 1000000 / 100000))
}

print_timings() {
    local status=$? line name wall cpu total_cpu=0
    if [ -n "$step_name" ]; then
        timings+=("$step_name (failed)|$(($(wall_now) - step_wall))|$(cpu_of "$runtime_dir/times")")
        [ -z "$ctest_log" ] || note_label_times
    fi
    if [ -n "$background_pid" ]; then
        kill -- -"$background_pid" 2>/dev/null || true
        wait "$background_pid" 2>/dev/null || true
        timings+=("$background_name (stopped)|$(($(wall_now) - background_wall))|")
    fi
    printf '\nWhere the time went, in seconds (a step "beside" ran alongside the others):\n'
    printf '  %-34s %8s %8s\n' "" wall cpu
    for line in "${timings[@]}"; do
        IFS='|' read -r name wall cpu <<<"$line"
        [ -z "$cpu" ] || total_cpu=$((total_cpu + cpu))
        printf '  %-34s %8s %8s\n' "$name" "$(seconds "$wall")" "$(seconds "$cpu")"
    done
    printf '  %-34s %8s %8s\n' total "$(seconds $(($(wall_now) - started)))" \
        "$(seconds "$total_cpu")"
    rm -rf "$runtime_dir"
    exit "$status"
}
trap print_timings EXIT

step installs scripts/install-deps.sh test
step "default: configure" cmake --preset default
step "default: build" cmake --build --preset default
background_step lint scripts/lint.sh build/default
# The default configuration's generator, build type and batches, so that every object the
# two share comes from the cache (ccache sees the same commands run from the same depth):
# what this build proves is that nothing but the tests leans on them. (The lint compiles
# every source of the game alone.)
step "plain: configure" cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
step "plain: build" env CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" cmake --build build/plain
test_step default
step hardening scripts/check-hardening.sh build/default
step "sanitize: configure" cmake --preset sanitize
step "sanitize: build" cmake --build --preset sanitize
ranked_like_default sanitize
test_step sanitize
step "fuzz: configure" cmake --preset fuzz
step "fuzz: build" cmake --build --preset fuzz
test_step fuzz
step "reuse lint" reuse lint
wait_background_step
