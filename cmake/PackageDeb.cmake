# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built from a configured build tree:
#   cpack --config build/default/CPackConfig.cmake
# writes build/default/package/torvella_<version>_<arch>.deb.

# Debian wants its own copyright file and a changelog beside the docs, and the executable
# in /usr/games (app/); a plain `cmake --install` leaves them out.
install(FILES ${TORVELLA_DATA_DIR}/copyright ${TORVELLA_DATA_BUILD_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvella)
set(CPACK_PACKAGE_VENDOR "The TORVELLA II authors")
set(CPACK_PACKAGE_CONTACT "The TORVELLA II authors <authors@torvella.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "economy and building game under the sea")
set(CPACK_PACKAGE_DESCRIPTION
  "TORVELLA II is a small single-player economy and building game set on the sea
floor. Four resources grow every thirty seconds by their incomes; spend them on
buildings in the construction center or on a clown fish that raises an income
in the resource center. It is played with the mouse or the keyboard, and a
screen reader reads every control.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# Two packs of one source give the same bytes (tests/e2e/reproducible_package.sh): the
# package's dates come from SOURCE_DATE_EPOCH (SourceDate.cmake), and the modes of its
# folders and of its container's members from no umask.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/PackageDate.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageFolderModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageMemberModes.cmake)
set(CPACK_STRIP_FILES ON)
# One package of the shared data and the Debian files; the executable in bin/ (component
# game) is for plain installs.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from dpkg-shlibdeps; the fonts stand in for the families the windows
# name, and Qt finds them only at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dosis, fonts-open-sans, fonts-oxygen")
# Qt's own X11 platform comes with libqt6gui6; Wayland sessions want qt6-wayland. Qt's
# translations give its own words (OK, the keys' names) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
