// SPDX-License-Identifier: MIT
// The medium the build makes: every file the installer copies is there, the compressed
// ones expand to exactly what the build made, the others are the build's files
// themselves, programs still programs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>

#include "install/install_files.h"
#include "install/install_paths.h"
#include "install/lz_expand.h"
#include "install/lz_format.h"
#include "install/tests/memory_streams.h"

namespace varno::install {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::map<std::string, std::string> builtFiles() {
    std::map<std::string, std::string> files;
    // NAME=FILE, one per line, as the build gave them to the medium.
    std::istringstream list(readFile(MEDIUM_FILES));
    for (std::string item; std::getline(list, item);)
        files[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
    return files;
}

mode_t permissions(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(Medium, HoldsEveryFileAsTheBuildMadeIt) {
    const auto built = builtFiles();
    for (const InstallFile& file : InstallFiles) {
        const std::string name(file.name);
        SCOPED_TRACE(name);
        ASSERT_EQ(built.count(name), 1u);
        const std::string original = readFile(built.at(name));
        const std::string onMedium = readFile(joinInstallPath(MEDIUM_DIR, name));
        ASSERT_FALSE(original.empty());
        EXPECT_EQ(onMedium.starts_with(std::string(lz::Magic.begin(), lz::Magic.end())),
                  file.compressedOnMedium);
        if (file.compressedOnMedium) {
            testing::MemorySource in(onMedium);
            testing::MemorySink out;
            EXPECT_EQ(CopyLZFile(in, out), std::int64_t(original.size()));
            EXPECT_TRUE(out.bytes == original);
            EXPECT_LT(onMedium.size(), original.size() * 3 / 4);
        } else {
            EXPECT_TRUE(onMedium == original);
        }
        EXPECT_EQ(permissions(joinInstallPath(MEDIUM_DIR, name)), permissions(built.at(name)));
    }
}

} // namespace
} // namespace varno::install
