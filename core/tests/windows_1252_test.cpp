// Paths come from the file system in UTF-8; messages are Windows-1252 text. A path shown
// in a message is converted character by character, so "Pool Müller €" is shown as such.
#include "core/windows_1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/failed_saves.h"
#include "core/folder_lock.h"
#include "core/tests/running_process.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

TEST(PathText, EachCharacterBecomesItsByte) {
    struct Case {
        const char* what;
        std::string path;
        std::string text;
    } cases[] = {
        {"plain", "/pools/office", "/pools/office"},
        {"Latin-1 letters and the euro sign", "/Pool M\xC3\xBCller \xE2\x82\xAC",
         "/Pool M\xFCller \x80"},
        {"characters of the 0x80 row", "\xE2\x80\x9C\xC5\xA0\xE2\x84\xA2", "\x93\x8A\x99"},
        {"outside the code page: one ? each",
         "a\xD0\x96"
         "b\xF0\x9F\x98\x80"
         "c",
         "a?b?c"},
        {"a single-byte name kept as it is", "M\xFCller", "M\xFCller"},
        {"an overlong form is no character", "\xC0\xAF", "\xC0\xAF"},
        {"a surrogate is no character", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"cut short at the end", "ab\xE2\x82", "ab\xE2\x82"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathText(c.path), c.text) << c.what;
}

TEST(PathText, EveryByteOfTheCodePageHasItsCharacter) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(windows1252Byte(windows1252Character(static_cast<unsigned char>(byte))), byte);
    EXPECT_EQ(windows1252Character(0x80), U'\u20AC');
    EXPECT_EQ(windows1252Byte(U'\u0416'), -1);
}

// The messages that name a file or a folder.
TEST(PathText, MessagesShowPathsAsTheFileSystemNamesThem) {
    const testing::ScratchDir dir("path-text");
    const fs::path folder = dir.path() / "Pool M\xC3\xBCller \xE2\x82\xAC";
    fs::create_directory(folder);
    const std::string shown = pathText(fs::canonical(folder).string());
    ASSERT_NE(shown.find("Pool M\xFCller \x80"), std::string::npos);

    EXPECT_EQ(changesKeptText((folder / "PLAYERS.DTW").string(), "Disk full"),
              pathText((folder / "PLAYERS.DTW").string()) +
                  " could not be saved (Disk full).\nThe changes are kept and will be saved "
                  "again at exit.");
    const testing::RunningProcess copy(true);
    std::ofstream(folder / FolderLockFileName) << testing::lockTextOf(copy);
    FolderLock lock(folder.string());
    ASSERT_EQ(lock.acquire(), FolderLockResult::InUse);
    EXPECT_EQ(lock.refusalText(), "Another copy of VARNO is using the pool in " + shown +
                                      ". If VARNO is not running, remove " + shown +
                                      "/VARNOW.LCK and try again.");
}

} // namespace
} // namespace varno
