// SPDX-License-Identifier: MIT
// One running copy per settings folder: a second copy is turned away with the lock file
// named, a lock whose process number another program has now is taken over, and a folder
// that cannot hold a lock turns nobody away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tests/running_process.h"
#include "core/tests/scratch_dir.h"
#include "shell/single_instance.h"

namespace varno::shell {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstance, OnlyACopyHoldingTheLockRefusesAnother) {
    const testing::ScratchDir dir("single");
    const std::string folder = dir.path().string();
    const std::string lockFile = (fs::canonical(dir.path()) / SettingsLockFileName).string();
    {
        SingleInstance first(folder);
        ASSERT_TRUE(first.acquire());
        SingleInstance second(folder);
        EXPECT_FALSE(second.acquire());
        EXPECT_EQ(second.refusalText(),
                  "Another copy of VARNO is running.\r\nCannot run multiple copies!\r\nIf VARNO "
                  "is not running, remove " +
                      lockFile + " and try again.");
    }
    EXPECT_FALSE(fs::exists(lockFile));

    // Left by a copy whose number another program has now; then one on another computer.
    const testing::RunningProcess other(false);
    std::ofstream(lockFile) << other.pid() << "\n" << thisHostName() << "\nVARNOW\n";
    {
        SingleInstance next(folder);
        EXPECT_TRUE(next.acquire());
    }
    std::ofstream(lockFile) << "77\nOFFICE-PC\nVARNOW\n";
    SingleInstance elsewhere(folder);
    EXPECT_FALSE(elsewhere.acquire());
    EXPECT_EQ(elsewhere.refusalText(),
              "Another copy of VARNO is running.\r\nCannot run multiple copies!\r\nIf VARNO is "
              "not running on OFFICE-PC, remove " +
                  lockFile + " and try again.");

    // The settings folder could not be made: a file stands where it should be.
    const fs::path blocked = dir.path() / "VARNO";
    std::ofstream(blocked) << "x";
    SingleInstance unlockable(blocked.string());
    EXPECT_TRUE(unlockable.acquire());
}

} // namespace
} // namespace varno::shell
