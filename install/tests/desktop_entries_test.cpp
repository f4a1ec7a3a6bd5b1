// SPDX-License-Identifier: MIT
// The installer's menu entries and the package's are the same entries but for where the
// program lies: a key one of them lacks or words differently would make the two ways of
// installing show different menus, or a window the desktop ties to neither.
#include "install/desktop_entries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace varno::install {
namespace {

using Keys = std::map<std::string, std::string>;

Keys keysOf(std::istream& in) {
    Keys keys;
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && line[0] != '#')
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

struct PackagedEntry {
    std::string_view program;
    const char* file; // the package's entry in the source tree
};

class DesktopEntryTest : public ::testing::TestWithParam<PackagedEntry> {};

TEST_P(DesktopEntryTest, AgreesWithThePackagesEntryButForExecAndPath) {
    const PackagedEntry& packaged = GetParam();
    const DesktopProgram* program = nullptr;
    for (const DesktopProgram& candidate : DesktopPrograms)
        if (candidate.program == packaged.program)
            program = &candidate;
    ASSERT_NE(program, nullptr);
    // The package's entry is installed under the installer's file name.
    const std::string path = packaged.file;
    EXPECT_EQ(path.substr(path.rfind('/') + 1), program->fileName);

    std::ifstream file(packaged.file);
    ASSERT_TRUE(file) << packaged.file;
    Keys expected = keysOf(file);
    std::istringstream written(desktopEntryText(*program, "/home/bob/VARNOW"));
    Keys keys = keysOf(written);
    EXPECT_EQ(keys["StartupWMClass"], std::string(program->program));
    for (const char* own : {"Exec", "Path"}) {
        expected.erase(own);
        keys.erase(own);
    }
    EXPECT_EQ(keys, expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, DesktopEntryTest,
    ::testing::Values(
        PackagedEntry{"VARNOW", VARNO_SOURCE_DIR "/shell/main/invalid.varno.varnow.desktop"},
        PackagedEntry{"VARTIP", VARNO_SOURCE_DIR "/picks/main/invalid.varno.vartip.desktop"}));

} // namespace
} // namespace varno::install
