// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace torvella {
namespace {

// Reached from the handler, so plain globals: [0] is read by the loop, [1] written by the
// handler.
std::array<int, 2> gPipe = {-1, -1};
// Holds the action each of kSignals had before the constructor, at the same index as in kSignals,
// so that the destructor can put each one back.
std::array<struct sigaction, EndSignals::kSignals.size()> gFormer{};

// Runs in signal context, so it only writes the signal's number as one byte to the pipe's write
// end; errno is saved and restored so that the interrupted code sees its own errno.
extern "C" void NoteSignal(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds an end to run.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> end) : end_(std::move(end)) {
    // A read end at or above zero means another EndSignals holds the pipe; the destructor sets it
    // back to -1.
    if (gPipe[0] >= 0) {
        throw std::logic_error("EndSignals: one at a time");
    }
    // O_NONBLOCK keeps the handler's write from blocking on a full pipe and lets Drain's loop stop
    // when the pipe is empty; O_CLOEXEC keeps child processes from inheriting the ends.
    if (::pipe2(gPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("EndSignals: no pipe");
    }
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { Drain(); });
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls that the signal interrupts, rather than letting them fail
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &gFormer[i]);
    }
}

// The handlers go back first so that none writes to a closed pipe; the notifier goes before the
// descriptor it watches is closed.
EndSignals::~EndSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &gFormer[i], nullptr);
    }
    notifier_.reset();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe = {-1, -1};
}

// Reads every byte waiting, so several signals that arrive together run end_ only once; the byte's
// value is not used.
void EndSignals::Drain() {
    unsigned char byte = 0;
    bool signalled = false;
    while (::read(gPipe[0], &byte, 1) == 1) {
        signalled = true;
    }
    if (signalled) {
        end_();
    }
}

}  // namespace torvella
