# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening set, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives
# it on amd64 (stack-clash and control-flow protection joined that set in dpkg 1.22), for
# every target: scripts/check-hardening.sh fails the tests when the built game lacks any.
# The sanitizer build goes without: the fortified string functions would bypass
# AddressSanitizer's checks of the same calls.

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  -Wformat
  -Werror=format-security
  # The fortified functions need the optimiser; in a Debug build glibc warns instead.
  $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
