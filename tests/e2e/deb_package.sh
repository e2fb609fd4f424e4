#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree, has lintian check it, compares its fields
# and files with what the game needs, unpacks it into a temporary root and plays the title
# scenario with the unpacked game.
# Usage: deb_package.sh BUILD_DIR VERSION OUTPUT_DIR
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=package_files.sh
source "$here/package_files.sh"

[ $# -eq 3 ] || { echo "usage: deb_package.sh BUILD_DIR VERSION OUTPUT_DIR" >&2; exit 1; }
build=$1
version=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL [deb_package]: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
deb="$build/package/torvella_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package at $deb"
echo "package: $deb"

# Errors fail the test; warnings and notes are shown for the record.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || fail "lintian found errors"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = torvella ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package has version '$(field Version)'"
[ "$(field Section)" = games ] || fail "the package is in section '$(field Section)'"
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libopenal1 fonts-dosis fonts-open-sans fonts-oxygen; do
    grep -qx -- "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

root="$work/root"
dpkg-deb --extract "$deb" "$root"
if ! diff -u <(sorted_lines "${debian_files[@]/#/usr/}") <(files_under "$root"); then
    fail "the package's files differ from the list above (- missing, + extra)"
fi
game="$root/usr/games/torvella"
file --brief "$game" | grep -q ', stripped' || fail "the packaged game is not stripped"

[ "$("$game" --version)" = "torvella $version" ] || fail "the packaged game is not version $version"
bash "$here/title.sh" "$game" "$output"
echo "PASS [deb_package]"
