# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the lists serve the scripts that source this
# What an install puts under its prefix, sourced by the package checks, never run.

readonly APP_ID=org.torvella.TorvellaII
readonly DOC_DIR=share/doc/torvella

# Everything `cmake --install` writes, relative to the prefix.
installed_files=(
  bin/torvella
  "share/applications/$APP_ID.desktop"
  "share/metainfo/$APP_ID.metainfo.xml"
  share/man/man6/torvella.6.gz
  "$DOC_DIR/README.md"
  "$DOC_DIR/NEWS.md"
  "$DOC_DIR/GPL-3.0-or-later.txt"
)
# The icon's sizes come from the game's list of its art, which ctest passes
# (tests/e2e/CMakeLists.txt).
for size in ${TORVELLA_ICON_SIZES:?the icon sizes come from ctest: run the check through it}; do
  installed_files+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done

# What the Debian package holds under /usr: the same, with the game in games/ where Debian
# keeps games, and the package's copyright file and changelog.
debian_files=(
  "${installed_files[@]/#bin\/torvella/games/torvella}"
  "$DOC_DIR/copyright"
  "$DOC_DIR/changelog.gz"
)

# The files under ROOT, relative to it, one a line, sorted.
files_under() {
    (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# The given paths, one a line, sorted.
sorted_lines() {
    printf '%s\n' "$@" | LC_ALL=C sort
}
