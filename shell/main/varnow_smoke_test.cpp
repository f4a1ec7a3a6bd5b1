// SPDX-License-Identifier: MIT
// Starts the real program offscreen in a pool folder of its own, closes it from outside
// as the desktop does at log-out, and checks that it shut down with its saves.
#include <gtest/gtest.h>

#include "testing/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/settings.h"
#include "shell/tests/pool_folder.h"

namespace {

namespace fs = std::filesystem;
using varno::testing::PoolFolder;
using varno::testing::waitForExit;

// Runs the program in the current directory with its own settings folder.
pid_t startProgram(const fs::path& configHome) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(VARNOW_PATH, VARNOW_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Polls for a file the program makes.
bool waitForFile(const fs::path& path, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(VarnowProgram, ClosesNormallyOnTerminationAndWritesItsSettings) {
    PoolFolder folder;
    folder.writePlayers({"BOB", "JOE"});
    folder.writeSchedule({1, 2});
    const fs::path config = folder.path() / "config";
    fs::create_directories(config / "VARNO");
    folder.writeFile("config/VARNO/VARNOW.INI", "[week]\nweeknumber=7\n");
    const fs::path ini = config / "VARNO" / "VARNOW.INI";

    const pid_t pid = startProgram(config);
    ASSERT_GT(pid, 0);
    // Termination is caught before the lock is taken.
    ASSERT_TRUE(waitForFile(config / "VARNO" / "VARNOW.lock", std::chrono::seconds(20)));
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForExit(pid, std::chrono::seconds(20)), 0);

    const varno::SettingsFile settings(ini.string());
    EXPECT_EQ(settings.readInt("week", "weeknumber", -1), 7);
    EXPECT_EQ(settings.readInt("PointSpread", "PointSpreadOn", -1), 0);
    EXPECT_FALSE(fs::exists(config / "VARNO" / "VARNOW.lock"));
}

TEST(VarnowProgram, SecondCopyIsRefusedWhileTheFirstRuns) {
    PoolFolder folder;
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    const fs::path config = folder.path() / "config";
    const fs::path ini = config / "VARNO" / "VARNOW.INI";
    const pid_t first = startProgram(config);
    ASSERT_TRUE(waitForFile(config / "VARNO" / "VARNOW.lock", std::chrono::seconds(20)));
    // The second copy stops at its refusal box, which nobody answers offscreen. Asked to
    // close, it ends at once without the shut-down that writes the settings.
    const pid_t second = startProgram(config);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(second, SIGTERM);
    EXPECT_EQ(waitForExit(second, std::chrono::seconds(5)), 1) << "the second copy ran";
    EXPECT_FALSE(fs::exists(ini));
    kill(first, SIGTERM);
    EXPECT_EQ(waitForExit(first, std::chrono::seconds(20)), 0);
    EXPECT_TRUE(fs::exists(ini));
}

// Two users, or one with two settings folders: the pool folder's own lock turns the
// second copy away, and it writes nothing.
TEST(VarnowProgram, SecondCopyOnThePoolFolderIsRefusedWhateverItsSettingsFolder) {
    PoolFolder folder;
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    const fs::path firstConfig = folder.path() / "first";
    const fs::path secondConfig = folder.path() / "second";
    const pid_t first = startProgram(firstConfig);
    ASSERT_TRUE(waitForFile(folder.path() / "VARNOW.LCK", std::chrono::seconds(20)));
    const pid_t second = startProgram(secondConfig);
    ASSERT_TRUE(waitForFile(secondConfig / "VARNO" / "VARNOW.lock", std::chrono::seconds(20)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(second, SIGTERM);
    EXPECT_EQ(waitForExit(second, std::chrono::seconds(5)), 1) << "the second copy ran";
    EXPECT_FALSE(fs::exists(secondConfig / "VARNO" / "VARNOW.INI"));
    EXPECT_TRUE(fs::exists(folder.path() / "VARNOW.LCK"));
    kill(first, SIGTERM);
    EXPECT_EQ(waitForExit(first, std::chrono::seconds(20)), 0);
    EXPECT_TRUE(fs::exists(firstConfig / "VARNO" / "VARNOW.INI"));
    EXPECT_FALSE(fs::exists(folder.path() / "VARNOW.LCK"));
}

TEST(VarnowProgram, TerminationDuringAStartUpQuestionEndsWithoutMakingFiles) {
    struct Case {
        const char* name;
        bool players;
        bool schedule;
    };
    // The missing players file and the missing schedule each ask before the window opens.
    const Case cases[] = {{"no players file", false, true}, {"no schedule", true, false}};
    for (const Case& c : cases) {
        PoolFolder folder;
        if (c.players)
            folder.writePlayers({"BOB"});
        if (c.schedule)
            folder.writeSchedule();
        const fs::path config = folder.path() / "config";
        const pid_t pid = startProgram(config);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitForFile(config / "VARNO" / "VARNOW.lock", std::chrono::seconds(20)));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        kill(pid, SIGTERM);
        EXPECT_EQ(waitForExit(pid, std::chrono::seconds(10)), 0) << c.name;
        EXPECT_EQ(fs::exists(folder.path() / "PLAYERS.DTW"), c.players) << c.name;
        EXPECT_EQ(fs::exists(folder.path() / "NFLSCHED.DTW"), c.schedule) << c.name;
        EXPECT_FALSE(fs::exists(config / "VARNO" / "VARNOW.lock")) << c.name;
    }
}

} // namespace
