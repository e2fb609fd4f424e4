#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game speaks the language asked for: --language before the Settings menu's
# choice, that before the system's; a code it does not speak is told in one line, and the
# game speaks English. Each case starts the game anew with its own settings and saved game,
# reads the title's caption over AT-SPI and presses it, reads the overview and the bar, and
# ends with EXIT.
# Usage: language.sh PROGRAM OUTPUT_DIR

here=$(dirname "$0")
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
# shellcheck source=game_screens.sh
source "$here/game_screens.sh"
# shellcheck source=e2e_atspi.sh
source "$here/e2e_atspi.sh"

[ $# -eq 2 ] || fail_early "usage: language.sh PROGRAM OUTPUT_DIR"
e2e_prepare "$1" "$2" language

# EXIT's label is right-aligned and sizes itself to its word, so only its right end stands
# where it stands in every language.
readonly EXIT_RIGHT_END=($((EXIT[0] + EXIT[2] - 120)) $((EXIT[1] + EXIT[3] / 2)))

# Usage: check_case NAME OPTIONS SYSTEM KEPT SPOKEN COMPLAINT, as in the table below.
check_case() {
    local name=$1 options=$2 system=$3 kept=$4 spoken=$5 complaint=$6
    local folder="$e2e_work/$name" trees="$e2e_output/language-$name-trees.txt" words said
    mkdir -p "$folder/config/torvella"
    [ "$kept" = - ] || printf 'language=%s\n' "$kept" >"$folder/config/torvella/torvella.conf"
    read -ra words <<<"$options"
    # LANG alone speaks for the system: the variables that outrank it are unset.
    game_launcher=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$system"
        XDG_CONFIG_HOME="$folder/config")
    start_game "${words[@]}" --save-file "$folder/saved-game.json"
    run_reader language.py "$spoken" "$trees" || fail "$name: the game does not speak '$spoken'"
    kept_shots+=("$trees")
    wait_for_scaled_window "$STAGE_W" "$STAGE_H"
    wait_for_screen "$name: the overview" overview_shown
    keep_shot "language-$name"
    click_and_expect_exit "$name: EXIT" click_twips "${EXIT_RIGHT_END[@]}"

    # Qt's own warnings, named by their category, are no part of what the game says.
    mapfile -t said < <(grep -v '^qt\.' "$e2e_work/game.log")
    if [ "$complaint" = - ]; then
        [ ${#said[@]} -eq 0 ] || fail "$name: the game said '${said[*]}'"
    elif [ ${#said[@]} -ne 1 ] || [[ "${said[0]}" != "$complaint"* ]]; then
        fail "$name: the game said '${said[*]}', expected one line starting '$complaint'"
    fi
}

# Each case: its name, the game's options, the system's language (LANG), the language kept
# by the Settings menu (- for none), the language the game must speak, and the start of
# the one line it must say (- for none).
while IFS='|' read -r name options system kept spoken complaint; do
    check_case "$name" "$options" "$system" "$kept" "$spoken" "$complaint"
done <<'CASES'
system||de_DE.UTF-8|-|de|-
option-over-system|--language fr|de_DE.UTF-8|-|fr|-
settings-over-system||de_DE.UTF-8|it|it|-
option-over-settings|--language=de_AT|fr_FR.UTF-8|it|de|-
unknown-code|--language xx|de_DE.UTF-8|-|en|torvella: no language "xx"
CASES
e2e_pass
