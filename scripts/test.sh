#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the normal and the sanitizer configurations and runs every test in both; the
# normal one also builds the Debian package and checks it. Then checks the licence headers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
cmake --workflow --preset default
cmake --workflow --preset sanitize
reuse lint
