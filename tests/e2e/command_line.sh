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
# The program's settings and sockets are the test's own: never the developer's, never
# another test's running at once.
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state"
failures=0

fail() {
    echo "FAIL [command_line]: $*" >&2
    failures=$((failures + 1))
}

# The system's language as the program reads it: LANG alone, the variables that outrank it
# unset. English unless a case says otherwise.
system_language=C.UTF-8

# Sets status; the output lands in $work/out and $work/err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$system_language" QT_QPA_PLATFORM=xcb "$program" "$@" \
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

# The help speaks the language asked for, in any of the usual spellings of its code, before
# the system's; a code the game does not speak is told in one line, and the answer is
# English. Each line, under a German system: the arguments, the first line of the answer
# (- where no translation of it tells the language apart), and the start of the one line on
# the standard error (- for none).
system_language=de_DE.UTF-8
while IFS='|' read -r arguments first complaint; do
    read -ra words <<<"$arguments"
    run "${words[@]}"
    [ "$status" -eq 0 ] || fail "'$arguments' ended with status $status"
    [ "$first" = - ] || [ "$(head -n 1 "$work/out")" = "$first" ] ||
        fail "'$arguments' began '$(head -n 1 "$work/out")', expected '$first'"
    if [ "$complaint" = - ]; then
        [ ! -s "$work/err" ] || fail "'$arguments' said '$(cat "$work/err")' on the standard error"
    elif [ "$(wc -l <"$work/err")" -ne 1 ] || [[ "$(cat "$work/err")" != "$complaint"* ]]; then
        fail "'$arguments' said '$(cat "$work/err")' on the standard error, expected one line" \
            "starting '$complaint'"
    fi
done <<CASES
--help|Aufruf: torvella [Optionen]|-
--help --language fr|Utilisation : torvella [options]|-
--language=it -h|Uso: torvella [opzioni]|-
--language en --help|Usage: torvella [options]|-
--language de_DE.UTF-8 --help|Aufruf: torvella [Optionen]|-
--language fr_CA --help|Utilisation : torvella [options]|-
--language IT --help|Uso: torvella [opzioni]|-
--language pt-BR --help|-|-
--language pt --help|-|-
--language xx --version|torvella $version|torvella: no language "xx"
--language xx --help|Usage: torvella [options]|torvella: no language "xx"
CASES
system_language=C.UTF-8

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

# The errors speak the system's language, Qt's parser's among them in Qt's own words. Each
# line, under a German system: the arguments, and the first line of the error.
system_language=de_DE.UTF-8
while IFS='|' read -r arguments said; do
    read -ra words <<<"$arguments"
    run "${words[@]}"
    [ "$status" -eq 2 ] || fail "'$arguments' ended with status $status, expected 2"
    [ "$(head -n 1 "$work/err")" = "$said" ] ||
        fail "'$arguments' said '$(head -n 1 "$work/err")', expected '$said'"
done <<'CASES'
--bogus|torvella: Unbekannte Option 'bogus'.
--bogus -x|torvella: Unbekannte Optionen: bogus, x.
--save-file|torvella: Nach '--save-file' fehlt der Wert.
--version=2|torvella: Wert unerwartet nach '--version'.
saved-game|torvella: unerwartetes Argument 'saved-game'; das Spiel nimmt nur Optionen an.
CASES
system_language=C.UTF-8

# An empty path names no file: it must not fall back to the game's own file in silence.
for empty in separate joined; do
    if [ "$empty" = separate ]; then run --save-file ""; else run --save-file=; fi
    [ "$status" -eq 2 ] || fail "an empty --save-file ($empty) ended with status $status, expected 2"
    grep -qF -- "--save-file" "$work/err" || fail "an empty --save-file ($empty): the error does not name it"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS [command_line]"
