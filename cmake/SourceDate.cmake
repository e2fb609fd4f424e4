# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds of one source, wherever and whenever they run, give the same package: the only
# dates it carries come from SOURCE_DATE_EPOCH (https://reproducible-builds.org), which the
# build honours when it is set and otherwise takes from the source itself:
#   TORVELLA_RELEASE_EPOCH  the date of the latest entry of data/changelog, in seconds
# Included before Qt, from InstallAndPackage.cmake.

set(torvella_changelog ${TORVELLA_DATA_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${torvella_changelog})
# Each entry ends on " -- NAME <ADDRESS>  DATE", the latest first; the date is RFC 5322's.
file(STRINGS ${torvella_changelog} torvella_changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" torvella_release_date "${torvella_changelog_trailer}")
execute_process(COMMAND date --utc "--date=${torvella_release_date}" +%s
  OUTPUT_VARIABLE TORVELLA_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE torvella_date_status)
if(NOT torvella_date_status EQUAL 0 OR NOT TORVELLA_RELEASE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${torvella_changelog}: no date in its latest entry's last line")
endif()

# rcc keeps each file's time in the resources it compiles in, the pictures', the cues' and
# the translations', which a checkout or a build sets to its own moment. It takes
# SOURCE_DATE_EPOCH from the environment instead when set, and otherwise this fixed date,
# which changes only with a release, so that a new commit compiles no resource again. Every
# custom command runs under it; rcc alone reads it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=${TORVELLA_RELEASE_EPOCH}")

# CPack stamps the package's files, its two archives and its container with
# SOURCE_DATE_EPOCH; left unset, it would stamp them with the moment of packing. The package
# then takes the date of the last commit, or the release's outside a Git checkout, when
# cpack runs rather than when the build was configured.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake.in
  ${PROJECT_BINARY_DIR}/PackageDate.cmake @ONLY)
