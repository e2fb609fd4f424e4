#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file is formatted and that clang-tidy finds nothing in any of the
# project's translation units. clang-tidy reads the compile commands of a configured and
# built tree (generated headers must exist): build/default unless another is given.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/default}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
mapfile -t units < <(git ls-files '*.cpp')
# Only units the build compiled have compile commands (the fuzz targets may be built by
# another tree).
mapfile -t units < <(for unit in "${units[@]}"; do
  grep -qF "\"$PWD/$unit\"" "$build_dir/compile_commands.json" && echo "$unit"
done)

# clang-tidy reads the units without the build's precompiled headers: clang cannot load
# GCC's, and so each unit must include what it uses.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E -e 's/ -Winvalid-pch//g' -e 's/ -include [^ ]*cmake_pch\.hxx//g' \
  "$build_dir/compile_commands.json" >"$commands/compile_commands.json"

clang-format --dry-run --Werror "${files[@]}"
printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$commands" --quiet --warnings-as-errors='*' 2>/dev/null
echo "lint: ${#files[@]} files formatted, ${#units[@]} units clean"
