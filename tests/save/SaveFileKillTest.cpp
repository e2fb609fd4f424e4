// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <random>

#include "save/SaveFile.h"
#include "save/SavedGameJson.h"
#include "tests/save/KillTestGames.h"

namespace torvella {
namespace {

// The number of writers started and killed.
constexpr int kRuns = 50;

// The writer, started with its standard output on a pipe that this test reads.
class Writer {
  public:
    // The writer's standard output is joined to the pipe's write end, and its copy of the read end
    // is closed. The test then closes its own write end, so a read returns 0 once the writer is
    // gone and does not block.
    explicit Writer(const QByteArray& file) {
        EXPECT_EQ(::pipe(pipe_), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_[0]);

        // posix_spawn takes argv as char*, so the program name is copied into a writable array.
        char program[] = TORVELLA_SAVE_WRITER;
        std::array<char*, 3> argv = {program, const_cast<char*>(file.constData()), nullptr};
        // The writer gets this process's environment.
        EXPECT_EQ(posix_spawn(&pid_, program, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_[1]);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Only the pipe is closed here; Kill is what reaps the writer.
    ~Writer() { ::close(pipe_[0]); }

    // Blocks until the writer has finished that many more saves.
    void AwaitSaves(unsigned saves) {
        // One byte per finished save. A short read means the writer ended, and the failed
        // assertion returns from AwaitSaves.
        char done = 0;
        for (unsigned i = 0; i < saves; ++i) {
            ASSERT_EQ(::read(pipe_[0], &done, 1), 1) << "the writer stopped";
        }
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << status;
    }

  private:
    int pipe_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// Killed at any moment of a save, the writer leaves the old game or the new one.
TEST(SaveFileKillTest, AKillDuringSavesLeavesTheOldStateOrTheNewOneEveryTime) {
    const QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("saved-game.json"));
    // Each run starts from a readable old game.
    ASSERT_EQ(SaveFile::Write(path, SavedGameJson::Write(KillTestGames::Old())), std::nullopt);
    // The fixed seed repeats the same counts of saves, 0 to 5, on every run of the test. With 0,
    // the kill can land before the first save finishes.
    std::mt19937 random(13122026);
    int olds = 0;
    int news = 0;
    for (int run = 0; run < kRuns; ++run) {
        Writer writer(path);
        writer.AwaitSaves(random() % 6);
        writer.Kill();
        QFile file(QFile::decodeName(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run " << run;
        const SavedGameJson::Reading reading = SavedGameJson::Read(file.readAll());
        ASSERT_TRUE(reading.game.has_value())
            << "run " << run << ": " << reading.fault.toStdString();
        // Any file that parses but is neither game fails the run.
        if (*reading.game == KillTestGames::Old()) {
            ++olds;
        } else {
            ASSERT_EQ(*reading.game, KillTestGames::New()) << "run " << run;
            ++news;
        }
    }
    const auto files = [&folder] {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    // Temporary files left by killed writers, counted before they are removed.
    const auto leftovers = files().size() - 1;
    // The next start tidies up after them.
    SaveFile::RemoveLeftovers(path);
    EXPECT_EQ(files(), QStringList{"saved-game.json"});
    std::printf("after %d kills: %d old, %d new, %lld temporary files left and removed\n", kRuns,
                olds, news, static_cast<long long>(leftovers));
}

}  // namespace
}  // namespace torvella
