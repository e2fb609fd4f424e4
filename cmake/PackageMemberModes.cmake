# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack after it packs (CPACK_POST_BUILD_SCRIPTS, PackageDeb.cmake). CPack writes the
# three members of a .deb, debian-binary and the two archives, with the modes that the umask
# of whoever packs leaves them, and keeps those modes in the container's headers: under
# umask 077 they read rw-------, and two packs of one build differ. Each member is a plain
# file that everyone reads, so each header gets rw-r--r--, the mode umask 022 would give.
#
# A container is "!<arch>\n", then for each member a header of 60 bytes and the member's
# bytes, padded to an even length. The header holds, in ASCII, the member's name (16 bytes),
# time (12), owner (6), group (6), mode in octal (8) and size in decimal (10), then "`\n".

set(torvella_ar_magic_length 8)
set(torvella_ar_header_length 60)
set(torvella_ar_mode_offset 40)
set(torvella_ar_size_offset 48)

function(torvella_set_member_modes deb)
  file(SIZE ${deb} deb_size)
  file(READ ${deb} magic LIMIT ${torvella_ar_magic_length})
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is no ar container")
  endif()
  set(position ${torvella_ar_magic_length})
  while(position LESS deb_size)
    file(READ ${deb} header OFFSET ${position} LIMIT ${torvella_ar_header_length})
    string(SUBSTRING "${header}" ${torvella_ar_size_offset} 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: the member at byte ${position} has no size")
    endif()
    math(EXPR mode_position "${position} + ${torvella_ar_mode_offset}")
    execute_process(
      COMMAND printf "%-8s" 100644
      COMMAND dd of=${deb} bs=1 seek=${mode_position} conv=notrunc status=none
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${deb}: could not write the mode of the member at byte ${position}")
    endif()
    math(EXPR position "${position} + ${torvella_ar_header_length} + ${member_size} + ${member_size} % 2")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  torvella_set_member_modes(${package})
endforeach()
