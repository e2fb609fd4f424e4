// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "save/SavedGameFile.h"

namespace torvella {
namespace {

using Kind = SavedGameFile::Opening::Kind;

// The uid of "nobody": who the player is when the test runs as root, for whom every file
// can be read.
constexpr uid_t kNobody = 65534;

struct Seen {
    Kind kind = Kind::None;
    QString reason;
};

Seen Open(const QByteArray& path) {
    SavedGameFile file(path);
    const SavedGameFile::Opening opening = file.Open();
    return {opening.kind, opening.reason};
}

// As root, the file is opened by a child process that has become nobody.
Seen OpenAsPlayer(const QByteArray& path) {
    if (::geteuid() != 0) {
        return Open(path);
    }
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(1);
        }
        const Seen seen = Open(path);
        const QByteArray answer = static_cast<char>(seen.kind) + seen.reason.toUtf8();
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
    if (answer.isEmpty()) {
        return {};
    }
    return {static_cast<Kind>(answer.front()), QString::fromUtf8(answer.mid(1))};
}

// Told with whose it is, and left where it is: moving it aside would lose it for its owner
// and start the player over for nothing.
TEST(SavedGameOpeningTest, AFileThePlayerMayNotReadIsToldWithItsOwnerAndLeftAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const QString path = folder.filePath("saved-game.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": 1}");
    file.close();
    ASSERT_TRUE(file.setPermissions(::geteuid() == 0 ? QFile::ReadOwner | QFile::WriteOwner
                                                     : QFile::Permissions()));

    const Seen seen = OpenAsPlayer(QFile::encodeName(path));
    EXPECT_EQ(seen.kind, Kind::Unreadable);
    const passwd* owner = ::getpwuid(::geteuid());
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(seen.reason.contains(QStringLiteral("belongs to the user %1").arg(owner->pw_name)))
        << seen.reason.toStdString();
    EXPECT_TRUE(seen.reason.contains("Permission denied")) << seen.reason.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"saved-game.json"});
}

}  // namespace
}  // namespace torvella
