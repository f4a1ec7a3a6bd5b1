// SPDX-License-Identifier: MIT
#include "core/byte_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/tests/child_process.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// Opening a named pipe for reading waits for a writer, deaf to the signals that would
// close the program: each open runs in a child under a deadline, so that a wait fails the
// test at once.
TEST(FileDevice, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const testing::ScratchDir dir{"kinds"};
    const fs::path pipe = dir.path() / "PLAYERS.DTW";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const fs::path link = dir.path() / "LINK.DTW";
    fs::create_symlink("PLAYERS.DTW", link);
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {pipe.string(), "Is a named pipe"},
        {link.string(), "Is a named pipe"},
        {"/dev/null", "Is a device"},
        {dir.path().string(), "Is a directory"},
    };
    for (const Case& c : cases)
        for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
            SCOPED_TRACE(c.path + (mode == OpenMode::Read ? " for reading" : " for writing"));
            int result = testing::runInChild(
                [&] {
                    if (openFileDevice(c.path, mode))
                        return 1;
                    return unreadableFileReason(c.path) == c.reason ? 0 : 2;
                },
                std::nullopt, 5);
            EXPECT_EQ(result, 0) << "-1: it waited, 1: opened, 2: another reason";
        }
}

TEST(FileDevice, RegularFileReadsAndWritesAsBefore) {
    const testing::ScratchDir dir{"regular"};
    const fs::path path = dir.path() / "PLAYERS.DTW";
    std::ofstream(path) << "abc";
    EXPECT_EQ(unreadableFileReason(path.string()), std::nullopt);
    auto device = openFileDevice(path.string(), OpenMode::ReadWrite);
    ASSERT_TRUE(device);
    char got[8] = {};
    EXPECT_EQ(device->read(got, sizeof got), 3u);
    EXPECT_EQ(std::string(got), "abc");
    EXPECT_EQ(device->write("d", 1), 1u);
    EXPECT_TRUE(device->flush());
    EXPECT_FALSE(device->error());
}

} // namespace
} // namespace varno
