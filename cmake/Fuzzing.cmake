# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The libFuzzer build: clang's coverage guidance for every target, with AddressSanitizer and
# UndefinedBehaviorSanitizer so that a fault found is reported where it happens. The fuzz
# targets themselves link libFuzzer's main. Qt Core, which the saved game's reader needs,
# comes built by Debian without either: the fuzzer is guided by our code alone, and
# AddressSanitizer sees Qt's allocations but not its reads and writes.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TORVELLA_LIBFUZZER needs clang++ (preset fuzz)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
