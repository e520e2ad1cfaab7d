#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include "host/storage/files.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace {

/// The names in a folder, sorted.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// Starts a process that writes `path` again and again, and kills it at a moment between 0.2 and 20 ms.
/// False when it failed by itself.
bool KillAWriterMidway(const std::filesystem::path& path, std::mt19937& random) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        for (char fill = 'b';; fill = fill == 'z' ? 'b' : static_cast<char>(fill + 1)) {
            if (!host::Files::WriteAtomically(path, std::string(200000 + 1000 * (fill - 'a'), fill))) _exit(1);
        }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

// A process may be ended at any moment of a write; what it leaves must be the old file or the new,
// never a mixture or nothing.
TEST(Files, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "saves" / "game.save";
    const std::string first(300000, 'a');
    ASSERT_TRUE(host::Files::WriteAtomically(path, first));

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(KillAWriterMidway(path, random)) << "the writer failed by itself";

        const auto text = host::Files::Read(path);
        ASSERT_TRUE(text);
        ASSERT_FALSE(text->empty());
        const char fill = text->front();
        EXPECT_EQ(text->find_first_not_of(fill), std::string::npos) << "round " << round;
        EXPECT_EQ(text->size(), fill == 'a' ? first.size() : 200000 + 1000 * (fill - 'a')) << "round " << round;
    }
}

// What killed writers leave would otherwise fill the disk, a save's size at a time.
TEST(Files, WhatKilledWritersLeftGoesWithTheNextWriteOrTheDeletion) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "game.save";
    const auto other = folder.Path() / "game.save.jpg";
    // The files that writers of `file` killed midway left: its name, a dot, six characters and ".tmp".
    const auto leftBy = [&](const std::filesystem::path& file) {
        const auto stem = file.filename().string() + ".";
        return std::ranges::count_if(Listing(folder.Path()), [&](const std::string& name) {
            return name.size() == stem.size() + 10 && name.starts_with(stem) && name.ends_with(".tmp");
        });
    };
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(KillAWriterMidway(path, random));
        EXPECT_LE(leftBy(path), 1) << "round " << round << ": they pile up";
    }
    // Until each has one, so that there is something to take away.
    for (const auto& file : {path, other}) {
        for (int round = 0; round < 50 && leftBy(file) == 0; ++round) ASSERT_TRUE(KillAWriterMidway(file, random));
        ASSERT_EQ(leftBy(file), 1) << file << ": no writer was killed midway";
    }

    ASSERT_TRUE(host::Files::WriteAtomically(path, "new"));
    EXPECT_EQ(leftBy(path), 0);
    EXPECT_EQ(leftBy(other), 1) << "those of another file are its own";
    EXPECT_TRUE(host::Files::Delete(other) || errno == ENOENT);
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"game.save"});
    EXPECT_EQ(host::Files::Read(path), "new");
}

// Two copies of a game may share one data folder, and a game writes from two threads.
TEST(Files, WritersAtTheSameTimeLeaveOneWholeFileAndAreEachToldTheirOwnResult) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "game.save";
    const std::string first(50000, 'a'), second(60000, 'b');
    const auto expectWhole = [&](const char* how, int round) {
        const auto text = host::Files::Read(path);
        ASSERT_TRUE(text) << how << ", round " << round;
        EXPECT_TRUE(*text == first || *text == second)
            << how << ", round " << round << ": " << text->size() << " bytes";
    };

    for (int round = 0; round < 100; ++round) {
        std::atomic<bool> go = false;
        std::array<bool, 2> written{};
        const auto writer = [&](int index, const std::string& bytes) {
            while (!go) std::this_thread::yield();
            written[index] = host::Files::WriteAtomically(path, bytes);
        };
        std::thread one(writer, 0, std::cref(first)), other(writer, 1, std::cref(second));
        go = true;
        one.join();
        other.join();
        EXPECT_EQ(written, (std::array{true, true})) << "round " << round;
        expectWhole("threads", round);
    }

    for (int round = 0; round < 10; ++round) {
        std::array<pid_t, 2> children{};
        for (int index = 0; index < 2; ++index) {
            children[index] = fork();
            ASSERT_GE(children[index], 0);
            if (children[index] == 0) {
                for (int write = 0; write < 20; ++write) {
                    if (!host::Files::WriteAtomically(path, index == 0 ? first : second)) _exit(1);
                }
                _exit(0);
            }
        }
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer was told of a failure";
        }
        expectWhole("processes", round);
    }
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"game.save"});
}

// Two copies of a game that each choose the same new slot must not both fill it.
TEST(Files, OfWritersRacingForANewFileExactlyOneWritesIt) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "new.save";
    for (int round = 0; round < 10; ++round) {
        std::filesystem::remove(path);
        std::array<pid_t, 3> children{};
        for (int index = 0; index < 3; ++index) {
            children[index] = fork();
            ASSERT_GE(children[index], 0);
            if (children[index] == 0) {
                const bool written = host::Files::WriteNew(path, std::string(40000, static_cast<char>('a' + index)));
                _exit(written ? 0 : errno == EEXIST ? 1 : 2);
            }
        }
        std::string winners;
        for (int index = 0; index < 3; ++index) {
            int status = 0;
            waitpid(children[index], &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "a writer failed otherwise";
            if (WEXITSTATUS(status) == 0) winners += static_cast<char>('a' + index);
        }
        ASSERT_EQ(winners.size(), 1u) << "round " << round;
        EXPECT_EQ(host::Files::Read(path), std::string(40000, winners.front())) << "round " << round;
    }
    EXPECT_FALSE(host::Files::WriteNew(path, "again"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"new.save"});
}

TEST(Files, AFailedWriteSaysSoAndKeepsTheOldFile) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "game.save";
    ASSERT_TRUE(host::Files::WriteAtomically(path, "old"));
    {
        const support::FullDisk full;
        EXPECT_FALSE(host::Files::WriteAtomically(path, "new"));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(host::Files::Read(path), "old");
    EXPECT_EQ(Listing(folder.Path()), std::vector<std::string>{"game.save"});

    // Nor can a file be written where a folder stands.
    EXPECT_FALSE(host::Files::WriteAtomically(folder.Path(), "new"));
    EXPECT_FALSE(host::Files::Read(folder.Path() / "missing"));
}

}  // namespace
