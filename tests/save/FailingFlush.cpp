// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A flush that is never made cannot be seen from the files it leaves, but a failing one can:
// the saver must tell it and keep the old file. No disk of the test machine fails on demand,
// so the program replaces the system's fsync and fdatasync with its own, which fail when
// armed and otherwise hand the call to the system's, found as the next definition after the
// program's (dlsym with RTLD_NEXT). The definitions in the program win over the C library's
// for every call the program makes, the static save/ library's included; an LD_PRELOAD
// library would do the same but must come after the sanitizer runtime, which insists on
// being loaded first, and a hook of our own in SaveFile would put test code in the game.
// The sanitizer runtime does not intercept either call, so the sanitizer build forwards to
// the C library as well. Unarmed, the replacements change nothing for the program's other
// tests.

#include "tests/save/FailingFlush.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace torvella::tests {
namespace {

enum class FlushArming : std::uint8_t { Off, RegularFile, Folder, Spent };

// The saver flushes on a thread of its own in some tests.
std::atomic<FlushArming> flushArming{FlushArming::Off};

FlushArming FlushKindOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return FlushArming::Off;
    }
    if (S_ISDIR(status.st_mode)) {
        return FlushArming::Folder;
    }
    return S_ISREG(status.st_mode) ? FlushArming::RegularFile : FlushArming::Off;
}

// Once only: the kernel tells of a lost write once, and a flush made again then succeeds,
// so a saver that tried again would wrongly take its bytes for safe on the disk.
bool TakeFlushFailure(int fd) {
    FlushArming armed = flushArming.load();
    if (armed != FlushArming::RegularFile && armed != FlushArming::Folder) {
        return false;
    }
    return FlushKindOf(fd) == armed &&
           flushArming.compare_exchange_strong(armed, FlushArming::Spent);
}

using SystemFlushCall = int (*)(int);

SystemFlushCall SystemFlush(const char* name) {
    // dlsym gives every symbol as a data pointer; the name says it is this function.
    return reinterpret_cast<SystemFlushCall>(::dlsym(RTLD_NEXT, name));
}

int FlushUnlessArmed(int fd, SystemFlushCall system) {
    if (TakeFlushFailure(fd)) {
        errno = EIO;
        return -1;
    }
    return system(fd);
}

}  // namespace

FailingFlush::FailingFlush(Target target) {
    flushArming = target == Target::Folder ? FlushArming::Folder : FlushArming::RegularFile;
}

FailingFlush::~FailingFlush() {
    flushArming = FlushArming::Off;
}

bool FailingFlush::Delivered() const {
    return flushArming == FlushArming::Spent;
}

}  // namespace torvella::tests

extern "C" int fsync(int fd) {
    static const auto system = torvella::tests::SystemFlush("fsync");
    return torvella::tests::FlushUnlessArmed(fd, system);
}

extern "C" int fdatasync(int fd) {
    static const auto system = torvella::tests::SystemFlush("fdatasync");
    return torvella::tests::FlushUnlessArmed(fd, system);
}
