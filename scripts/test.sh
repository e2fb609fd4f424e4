#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the normal and the sanitizer configurations and runs every test in both; the normal
# one also builds the Debian package and checks it, and its hardening. Runs each fuzz target
# for a few seconds under libFuzzer, then checks the licence headers. First it builds the
# tree as players and packagers do, with no preset and the tests off, so that a target that
# leans on the tests' cannot break that build unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
cmake -S . -B build/plain
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --build build/plain
cmake --workflow --preset default
scripts/lint.sh build/default
scripts/check-hardening.sh build/default
cmake --workflow --preset sanitize
cmake --workflow --preset fuzz
reuse lint
