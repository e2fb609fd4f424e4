#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The options: --version and --help answer, and a mistaken command line fails with status 2,
# all without a display: a program that tried to open a window here would abort instead.
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: command_line.sh PROGRAM VERSION" >&2; exit 1; }
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL [command_line]: $*" >&2
    failures=$((failures + 1))
}

# Sets status; the output lands in $work/out and $work/err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with status $status"
[ "$(cat "$work/out")" = "torvella $version" ] ||
    fail "--version printed '$(cat "$work/out")', expected 'torvella $version'"

for help in --help -h; do
    run "$help"
    [ "$status" -eq 0 ] || fail "$help ended with status $status"
    for expected in "Usage: torvella [options]" "--help" "--version" "torvella/torvella.conf"; do
        grep -qF -- "$expected" "$work/out" || fail "$help does not show '$expected'"
    done
done

# Each line: the arguments, and what the error names.
while IFS='|' read -r arguments named; do
    read -ra words <<<"$arguments"
    run "${words[@]}"
    [ "$status" -eq 2 ] || fail "'$arguments' ended with status $status, expected 2"
    [ ! -s "$work/out" ] || fail "'$arguments' wrote to the standard output"
    grep -qF -- "$named" "$work/err" || fail "'$arguments': the error does not name '$named'"
    grep -qF -- "torvella --help" "$work/err" || fail "'$arguments': the error does not point to --help"
done <<'CASES'
--bogus|'bogus'
-x|'x'
-platform offscreen|'platform'
--version=2|'--version'
saved-game|'saved-game'
--save-file|'--save-file'
CASES

# An empty path names no file: it must not fall back to the game's own file in silence.
for empty in separate joined; do
    if [ "$empty" = separate ]; then run --save-file ""; else run --save-file=; fi
    [ "$status" -eq 2 ] || fail "an empty --save-file ($empty) ended with status $status, expected 2"
    grep -qF -- "--save-file" "$work/err" || fail "an empty --save-file ($empty): the error does not name it"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS [command_line]"
