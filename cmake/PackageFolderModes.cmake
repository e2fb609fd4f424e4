# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack between installing into its staging folder and packing it
# (CPACK_PRE_BUILD_SCRIPTS, PackageDeb.cmake). The install gives each file its mode, but
# makes the folders on its way with the umask of whoever packs: under umask 077 the package
# would hold folders that only root can open. They all get rwxr-xr-x, the mode umask 022
# would give.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY}
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
