# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sounds are listed once, in assets/GameSounds.h, which the cue synthesizer, the
# game and the tests include. The build reads the same list out of it:
#   TORVELLA_SOUNDS  the sound files, each entry written there as {"<name>.wav", ":/sounds/<name>.wav"}
# and configures again whenever the header changes.
set(torvella_game_sounds_header ${PROJECT_SOURCE_DIR}/assets/GameSounds.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${torvella_game_sounds_header})
file(READ ${torvella_game_sounds_header} torvella_game_sounds)

string(REGEX MATCHALL "{\"[a-z0-9-]+\\.wav\",[ \n]+\":/sounds/" torvella_sound_entries
  "${torvella_game_sounds}")
set(TORVELLA_SOUNDS)
foreach(entry IN LISTS torvella_sound_entries)
  string(REGEX REPLACE "^{\"([^\"]+)\".*" "\\1" sound "${entry}")
  list(APPEND TORVELLA_SOUNDS ${sound})
endforeach()

if(NOT TORVELLA_SOUNDS)
  message(FATAL_ERROR "${torvella_game_sounds_header}: no sound entries found")
endif()
