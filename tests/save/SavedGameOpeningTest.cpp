// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "save/SavedGameFile.h"
#include "tests/save/AsPlayer.h"

namespace torvella {
namespace {

using Kind = SavedGameFile::Opening::Kind;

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
    const QByteArray answer = tests::AsPlayer([&path] {
        const Seen seen = Open(path);
        return static_cast<char>(seen.kind) + seen.reason.toUtf8();
    });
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
