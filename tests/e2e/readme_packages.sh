#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's table of Debian packages lists, row by row, exactly what
# scripts/install-deps.sh installs: a package added to one and not the other fails here.
# Usage: readme_packages.sh SOURCE_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: readme_packages.sh SOURCE_DIR" >&2; exit 1; }
source_dir=$1
failures=0

for row in running:run building:build testing:test; do
    name=${row%%:*}
    group=${row#*:}
    listed=$(grep -m 1 "^| $name |" "$source_dir/README.md" | grep -o '`[^`]*`' | tr -d '`' | sort)
    installed=$(bash "$source_dir/scripts/install-deps.sh" list "$group" | sort)
    if [ "$listed" != "$installed" ]; then
        echo "FAIL [readme_packages]: the README's '$name' row and 'install-deps.sh list $group' differ:" >&2
        diff <(echo "$listed") <(echo "$installed") | sed 's/^/  /' >&2 || true
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS [readme_packages]"
