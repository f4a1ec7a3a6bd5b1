// SPDX-License-Identifier: MIT
// Starts the real picks program offscreen in an empty folder and closes it from outside
// as the desktop does at log-out: it ends normally, having found its built-in season
// (without it the program stops at "FatalError" and ends with 1), and writes nothing.
#include <gtest/gtest.h>

#include "testing/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using varno::testing::waitForExit;

TEST(VartipProgram, StartsInAnEmptyFolderAndClosesNormally) {
    char pattern[] = "/tmp/vartip-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        execl(VARTIP_PATH, VARTIP_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // Long enough for a sanitizer build to be up with its handlers; a signal that came
    // earlier would end it by the signal, which the exit status tells apart.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForExit(pid, std::chrono::seconds(20)), 0);
    // Only the scratch settings folder Qt may make; no picks file.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "config") << "the program wrote into its folder";
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
