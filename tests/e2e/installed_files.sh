#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a fresh prefix writes exactly the game's files, and the desktop
# entry and metainfo pass their validators.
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
desktop-file-validate "$prefix/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml"
echo "PASS [installed_files]"
