#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a player starts it on a saved game that is not a plain file of its own: a
# FIFO, a pipe on the standard input, a folder, a device, a damaged file with a box to read
# at the start, a path whose bytes are not UTF-8. Each start must reach its event loop, end
# at once on SIGTERM or SIGHUP, and leave what lies at the path as it found it (or, for a
# damaged file, moved aside under the very bytes of its name).
# Usage: saved_game_paths.sh PROGRAM
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: saved_game_paths.sh PROGRAM" >&2; exit 1; }
program=$1
program_file=$(readlink -f "$program")
work=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$work"' EXIT
# The game's settings, data and sockets, and the session bus it looks for, are the test's
# own: never the developer's, never another test's running at once.
mkdir -m 700 "$work/runtime"
mkdir "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state" \
    XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
failures=0

fail() {
    echo "FAIL [saved_game_paths]: $*" >&2
    failures=$((failures + 1))
}

# Whether the process, once it runs the game (not the shell that forked it, nor env),
# catches the signal: its bit in the mask /proc gives in hexadecimal.
catches() {
    local pid=$1 number caught
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program_file" ] || return 1
    number=$(kill -l "$2")
    caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || return 1
    [ -n "$caught" ] && (((0x$caught >> (number - 1)) & 1))
}

# Starts the game on the save path given, with the standard input given, waits until it
# catches the signal (which it then answers from its event loop), sends the signal and
# expects the end within 10 s with status 0.
start_and_signal() {
    local name=$1 signal=$2 path=$3 input=$4 tries
    env QT_QPA_PLATFORM=offscreen "$program" --save-file "$path" <"$input" >"$work/out" 2>"$work/err" &
    local game=$!
    # Generous: a loaded machine may take seconds to start the game.
    for ((tries = 0; tries < 300; tries++)); do
        catches "$game" "$signal" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    catches "$game" "$signal" || {
        fail "$name: the game ended or did not catch SIG$signal within 30 s"
        kill -9 "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        return
    }
    kill -s "$signal" "$game" 2>/dev/null || { fail "$name: the game had already ended"; return; }
    local waited=0
    while kill -0 "$game" 2>/dev/null && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$game" 2>/dev/null; then
        fail "$name: still running 10 s after SIG$signal"
        kill -9 "$game"
    fi
    local status=0
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "$name: status $status after SIG$signal"
}

mkfifo "$work/fifo"
start_and_signal "a FIFO as the saved game" TERM "$work/fifo" /dev/null
[ -p "$work/fifo" ] || fail "the FIFO is no longer a FIFO"

# A pipe with a writer that never writes: reading it would wait for ever.
mkfifo "$work/stdin"
sleep 60 >"$work/stdin" &
holder=$!
start_and_signal "a pipe on the standard input as the saved game" HUP /dev/stdin "$work/stdin"
kill "$holder" 2>/dev/null || true
holder=

mkdir "$work/folder"
echo "the player's" >"$work/folder/keep.txt"
start_and_signal "a folder as the saved game" TERM "$work/folder" /dev/null
[ "$(cat "$work/folder/keep.txt")" = "the player's" ] || fail "the folder's file changed"
ls "$work" | grep -q unreadable && fail "something was moved aside: $(ls "$work")"

# As root nothing would stop a rename of a device node: nothing may try. The test makes a
# node of its own, a twin of /dev/full, so that a fault harms nothing of the system.
if [ "$(id -u)" -eq 0 ] && mknod "$work/full" c 1 7; then
    device="$work/full"
else
    device=/dev/full
fi
start_and_signal "a device as the saved game" TERM "$device" /dev/null
[ -c "$device" ] || fail "$device is no longer a device"

# The box at the start waits for OK; a signal still ends the program.
for signal in TERM HUP; do
    echo "not a game" >"$work/damaged.json"
    start_and_signal "SIG$signal while the start-up box waits" "$signal" "$work/damaged.json" /dev/null
    compgen -G "$work/damaged.json.unreadable-*" >/dev/null || fail "the damaged file was not moved aside"
    rm -f "$work"/damaged.json*
done

# The bytes name that very folder, not one of replacement characters.
latin1=$(printf 'caf\351')
mkdir "$work/$latin1"
echo "not a game" >"$work/$latin1/saved-game.json"
start_and_signal "a path that is not UTF-8" TERM "$work/$latin1/saved-game.json" /dev/null
compgen -G "$work/$latin1/saved-game.json.unreadable-*" >/dev/null ||
    fail "the file at the non-UTF-8 path was not the one read"
# The folder, the runtime, the home and the non-UTF-8 one: no other.
[ "$(find "$work" -mindepth 1 -maxdepth 1 -type d | wc -l)" -eq 4 ] ||
    fail "another folder was made: $(ls "$work")"

[ "$failures" -eq 0 ] || exit 1
echo "PASS [saved_game_paths]"
