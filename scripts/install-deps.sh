#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing and testing need; does nothing when
# they are all present, so it is safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev
  qt6-base-dev libqt6test6 libgl-dev
  xvfb xauth xdotool imagemagick fontconfig
  # end-to-end: a private session bus and accessibility bus, a screen reader's client
  # library, and a faster clock for the long cases
  dbus dbus-x11 at-spi2-core python3-pyatspi faketime
  # fonts: the stand-ins for the game's four families, and the forms tests' family
  fonts-fantasma fonts-open-sans fonts-oxygen fonts-dejavu-core
)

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
# A stale font cache costs about 0.4 s at the first text paint.
"${sudo_cmd[@]}" fc-cache -f >/dev/null
