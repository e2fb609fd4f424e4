#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and starts it; installs only what building and playing need.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
# The preset builds the tests too; a player's machine has no GoogleTest for them.
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --target torvella
exec build/default/app/torvella "$@"
