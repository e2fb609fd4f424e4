#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file is formatted, that clang-tidy finds nothing in any batch of
# sources the build compiles and that each source compiles alone (scripts/tidy_units.py,
# which remembers the clean batches). It reads the compile commands of a configured and
# built tree (generated headers and precompiled headers must exist): build/default unless
# another is given.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/default}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
python3 scripts/tidy_units.py "$build_dir"
