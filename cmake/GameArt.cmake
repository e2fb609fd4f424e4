# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's art is listed once, in assets/GameArt.h, which the windows, the painter and the
# tests include. The build reads the same list out of it:
#   TORVELLA_PICTURES    the picture files, each entry written there as {"file name", width, height
#                        and, where it is shown stretched, the shape it is painted for}
#   TORVELLA_ICON_SIZES  the sizes of the application icon, from its kIconSizes
#   TORVELLA_LARGEST_WINDOW_ICON  the largest of them the window carries
# and configures again whenever the header changes.
set(torvella_game_art_header ${PROJECT_SOURCE_DIR}/assets/GameArt.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${torvella_game_art_header})
file(READ ${torvella_game_art_header} torvella_game_art)

string(REGEX MATCHALL "{\"[^\"]+\", [0-9]+, [0-9]+[,}]" torvella_picture_entries
  "${torvella_game_art}")
set(TORVELLA_PICTURES)
foreach(entry IN LISTS torvella_picture_entries)
  string(REGEX REPLACE "^{\"([^\"]+)\".*" "\\1" picture "${entry}")
  list(APPEND TORVELLA_PICTURES ${picture})
endforeach()

string(REGEX MATCH "kIconSizes{([0-9, ]+)}" torvella_icon_sizes "${torvella_game_art}")
string(REGEX REPLACE "[, ]+" ";" TORVELLA_ICON_SIZES "${CMAKE_MATCH_1}")

string(REGEX MATCH "kLargestWindowIcon = ([0-9]+)" torvella_largest_window_icon
  "${torvella_game_art}")
set(TORVELLA_LARGEST_WINDOW_ICON "${CMAKE_MATCH_1}")

if(NOT TORVELLA_PICTURES OR NOT TORVELLA_ICON_SIZES OR NOT TORVELLA_LARGEST_WINDOW_ICON)
  message(FATAL_ERROR "${torvella_game_art_header}: no picture entries or no kIconSizes found")
endif()
