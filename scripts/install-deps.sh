#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one use of the source tree needs; does nothing when they
# are all present, so it is safe to run again.
# Usage: install-deps.sh play|test|list GROUP
#   play  what building and playing the game need (scripts/play.sh)
#   test  that and what the tests, the checks and the Debian package need (scripts/test.sh)
#   list  prints the packages of GROUP (run, build or test), one a line, and installs nothing:
#         the README's table of packages is checked against it
set -euo pipefail

# What the installed game needs at run time.
run_packages=(
  libqt6widgets6 libqt6gui6 libqt6dbus6
  # fonts: the stand-ins for the game's four families
  fonts-dosis fonts-open-sans fonts-oxygen fontconfig
  # Qt's own words (the boxes' buttons, the keys' names) in the player's language
  qt6-translations-l10n
  # the sound cues and the sea's ambience, played through OpenAL Soft
  libopenal1
)
# qt6-l10n-tools and qt6-tools-dev compile the translations into the program
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev libgl-dev libxcb1-dev libopenal-dev)
test_packages=(
  googletest libgtest-dev libgmock-dev libqt6test6
  # the forms tests' font family
  fonts-dejavu-core
  xvfb xauth xdotool imagemagick
  # the end-to-end tests' private session bus; the AT-SPI walk's accessibility bus, its
  # screen reader's client library and the faster clock of the long cases
  dbus-daemon at-spi2-core python3-pyatspi libfaketime
  # the end-to-end cases under a window manager, with a desktop panel
  openbox x11-utils python3-xlib
  # the fuzz targets: clang++ and its libFuzzer runtime
  clang libclang-rt-14-dev
  # scripts/lint.sh: clang-tidy 22 skips the system headers that version 14 analysed again
  # for every unit
  clang-format clang-tidy-22
  # the objects of every configuration kept from one run to the next
  ccache
  reuse desktop-file-utils appstream
  # the Debian package: CPack reads the binaries with file and dpkg-shlibdeps; diffoscope
  # names what differs when two builds of it do
  dpkg-dev file lintian diffoscope-minimal
)

usage() {
  echo "usage: $0 play|test|list run|build|test" >&2
  exit 2
}

case "${1:-}" in
  list)
    case "${2:-}" in
      run) printf '%s\n' "${run_packages[@]}" ;;
      build) printf '%s\n' "${build_packages[@]}" ;;
      test) printf '%s\n' "${test_packages[@]}" ;;
      *) usage ;;
    esac
    exit 0
    ;;
  play) packages=("${run_packages[@]}" "${build_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${build_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
# A stale font cache costs about 0.4 s at the first text paint. fc-cache renews the caches
# of the font folders the packages changed; forcing all of them anew takes seconds more.
"${sudo_cmd[@]}" fc-cache >/dev/null
