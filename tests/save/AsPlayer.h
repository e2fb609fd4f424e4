// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <array>
#include <functional>

namespace torvella::tests {

// The uid of "nobody": who the player is when the test runs as root, for whom every file
// can be read and every folder written.
constexpr uid_t kNobody = 65534;

// What run answers, run as the player: as root, in a child process that has become nobody.
inline QByteArray AsPlayer(const std::function<QByteArray()>& run) {
    if (::geteuid() != 0) {
        return run();
    }
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(1);
        }
        const QByteArray answer = run();
        const bool sent = ::write(pipe[1], answer.constData(),
                                  static_cast<std::size_t>(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray answer;
    std::array<char, 512> chunk{};
    for (ssize_t count = 0; (count = ::read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        answer.append(chunk.data(), count);
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answer;
}

}  // namespace torvella::tests
