#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a fresh prefix writes exactly the game's files, and the desktop
# entry and metainfo pass their validators and carry the game's languages.
# Usage: installed_files.sh BUILD_DIR
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=package_files.sh
source "$here/package_files.sh"

[ $# -eq 1 ] || { echo "usage: installed_files.sh BUILD_DIR" >&2; exit 1; }
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
if ! diff -u <(sorted_lines "${installed_files[@]}") <(files_under "$prefix"); then
    echo "FAIL [installed_files]: the install differs from the list above (- missing, + extra)" >&2
    exit 1
fi
desktop="$prefix/share/applications/$APP_ID.desktop"
metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

# The menus and the software centres speak each language the game speaks; the validators
# accept either file without a single translation.
missing=()
for language in fr de es it pt_BR; do
    for key in Name GenericName Comment; do
        grep -q "^${key}\[$language\]=." "$desktop" ||
            missing+=("${key}[$language] in the desktop entry")
    done
    grep -q "<summary xml:lang=\"$language\">[^<]" "$metainfo" ||
        missing+=("the summary in $language in the metainfo")
done
grep -qF '<translation type="qt">torvella</translation>' "$metainfo" ||
    missing+=("the Qt translation domain torvella in the metainfo")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'FAIL [installed_files]: missing %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "PASS [installed_files]"
