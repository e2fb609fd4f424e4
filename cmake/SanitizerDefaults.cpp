// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sanitizer runtime's defaults, built into every program of the sanitizer build so
// that a program run by hand behaves as under the tests.
//
// GCC 12's runtime watches each block of thread-local storage that glibc allocates for a
// library loaded at run time (Qt's plugins), and where the block starts 16 bytes past a
// page boundary it takes the two words before it for a header that glibc stopped writing
// in 2.25. A block the allocator happens to put there has the allocator's own bookkeeping
// read as its bounds, and the leak check at exit then scans memory that is not there and
// dies ("Tracer caught signal 11") in a program that leaked nothing. Without the watch the
// check still scans every thread's registers, stack and static thread-local storage; only
// memory that a loaded library keeps solely in its own thread-local storage would now
// count as leaked, and none of the tests meets such a leak.
//
// The name is the runtime's own hook, which it looks up as it starts.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
