# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts under the prefix besides the executable (app/): the desktop
# entry, the AppStream metainfo, the hicolor icons, the manual page, README, release notes
# and licence, all in the component "data" that the Debian package shares (PackageDeb.cmake).

# Documentation goes under the name people type and Debian packages by, not the project's.
set(CMAKE_INSTALL_DOCDIR "share/doc/torvella" CACHE PATH "documentation (share/doc/torvella)")
include(GNUInstallDirs)
include(GameArt)

set(TORVELLA_APP_ID org.torvella.TorvellaII)
set(TORVELLA_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TORVELLA_DATA_BUILD_DIR ${PROJECT_BINARY_DIR}/data)

# The release notes name each version by hand; a version bumped in project() alone would
# ship files that disagree about which release they describe.
function(torvella_require_version file pattern)
  file(READ ${file} text)
  string(FIND "${text}" "${pattern}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${file} has no entry for version ${PROJECT_VERSION}: add one")
  endif()
endfunction()
torvella_require_version(${TORVELLA_DATA_DIR}/${TORVELLA_APP_ID}.metainfo.xml
  "<release version=\"${PROJECT_VERSION}\"")
torvella_require_version(${TORVELLA_DATA_DIR}/changelog "torvella (${PROJECT_VERSION})")
torvella_require_version(${PROJECT_SOURCE_DIR}/NEWS.md "## ${PROJECT_VERSION} ")
include(SourceDate)

# Manual pages and changelogs travel compressed; -n keeps the time stamp out, so that two
# builds of one source give the same bytes.
function(torvella_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9 -n -c ${source} > ${target}
    DEPENDS ${source}
    VERBATIM)
endfunction()
configure_file(${TORVELLA_DATA_DIR}/torvella.6 ${TORVELLA_DATA_BUILD_DIR}/torvella.6 @ONLY)
torvella_gzip(${TORVELLA_DATA_BUILD_DIR}/torvella.6 ${TORVELLA_DATA_BUILD_DIR}/torvella.6.gz)
torvella_gzip(${TORVELLA_DATA_DIR}/changelog ${TORVELLA_DATA_BUILD_DIR}/changelog.gz)
add_custom_target(torvella_data ALL
  DEPENDS ${TORVELLA_DATA_BUILD_DIR}/torvella.6.gz ${TORVELLA_DATA_BUILD_DIR}/changelog.gz)

install(FILES ${TORVELLA_DATA_DIR}/${TORVELLA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT data)
install(FILES ${TORVELLA_DATA_DIR}/${TORVELLA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
foreach(size IN LISTS TORVELLA_ICON_SIZES)
  set(icon_dir icons/hicolor/${size}x${size}/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/${icon_dir}/${TORVELLA_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/${icon_dir} COMPONENT data)
endforeach()
install(FILES ${TORVELLA_DATA_BUILD_DIR}/torvella.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS.md
  ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)

include(PackageDeb)
