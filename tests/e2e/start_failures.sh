#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A start that cannot work says why in one line on the standard error and ends with status
# 1: no display (none set, a closed X display, Wayland asked for with no compositor), and no
# font that draws the game's letters. Qt alone would abort (status 134, a core file) or
# show screens without a word.
# Usage: start_failures.sh PROGRAM
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: start_failures.sh PROGRAM" >&2; exit 1; }
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The program's settings and sockets are the test's own: never the developer's, never
# another test's running at once.
mkdir -p "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state"
failures=0

fail() {
    echo "FAIL [start_failures]: $*" >&2
    failures=$((failures + 1))
}

# A font configuration that finds no font at all.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/fontcache</cachedir></fontconfig>
CONF

# An X display number with no server behind it.
closed=217
while [ -e "/tmp/.X11-unix/X$closed" ]; do
    closed=$((closed + 1))
done

no_display="torvella: no display found: start it in a graphical session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display server"
no_font="torvella: no usable font for \"intimacy\": install the Debian packages fonts-dosis fonts-open-sans fonts-oxygen"

# Each case: a name, the line expected, then the environment to run in.
check() {
    local name=$1 expected=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$@" \
        timeout 30 "$program" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, expected 1"
    [ ! -s "$work/out" ] || fail "$name: wrote to the standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: $(wc -l <"$work/err") lines on the standard error"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$name: said '$(cat "$work/err")'"
}

check "no display set" "$no_display"
check "a closed X display" "$no_display" DISPLAY=":$closed"
check "X asked for, no display set" "$no_display" QT_QPA_PLATFORM=xcb
check "Wayland asked for, no compositor" "$no_display" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=missing-socket
check "Wayland first, then X, neither there" "$no_display" "QT_QPA_PLATFORM=wayland;xcb" DISPLAY=":$closed"
check "no font" "$no_font" QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$work/fonts.conf"

[ "$failures" -eq 0 ] || exit 1
echo "PASS [start_failures]"
