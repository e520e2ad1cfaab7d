#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "host/storage/files.h"
#include "support/temporary_folder.h"

namespace {

// A process may be ended at any moment of a write; what it leaves must be the old file or the new,
// never a mixture or nothing.
TEST(Files, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "saves" / "game.save";
    const std::string first(300000, 'a');
    ASSERT_TRUE(host::Files::WriteAtomically(path, first));

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (char fill = 'b';; fill = fill == 'z' ? 'b' : static_cast<char>(fill + 1)) {
                if (!host::Files::WriteAtomically(path, std::string(200000 + 1000 * (fill - 'a'), fill))) _exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 20000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed by itself";

        const auto text = host::Files::Read(path);
        ASSERT_TRUE(text);
        ASSERT_FALSE(text->empty());
        const char fill = text->front();
        EXPECT_EQ(text->find_first_not_of(fill), std::string::npos) << "round " << round;
        EXPECT_EQ(text->size(), fill == 'a' ? first.size() : 200000 + 1000 * (fill - 'a')) << "round " << round;
    }
}

TEST(Files, AFailedWriteSaysSoAndKeepsTheOldFile) {
    const support::TemporaryFolder folder;
    const auto path = folder.Path() / "game.save";
    ASSERT_TRUE(host::Files::WriteAtomically(path, "old"));
    std::filesystem::create_directories(path.string() + ".tmp/in-the-way");
    EXPECT_FALSE(host::Files::WriteAtomically(path, "new"));
    EXPECT_EQ(host::Files::Read(path), "old");

    // Nor can a file be written where a folder stands.
    EXPECT_FALSE(host::Files::WriteAtomically(folder.Path(), "new"));
    EXPECT_FALSE(host::Files::Read(folder.Path() / "missing"));
}

}  // namespace
