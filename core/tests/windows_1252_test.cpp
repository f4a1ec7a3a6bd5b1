// SPDX-License-Identifier: MIT
// Windows-1252 text and the file system's UTF-8: the one table between them, file names
// made of text, and paths shown in messages.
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

// Covers all 256 values, including those the code page leaves unassigned, so that no byte is lost
// or merged with another on the way to UTF-8 and back.
TEST(Windows1252, EveryByteGoesToUtf8AndBack) {
    for (int b = 0; b < 256; ++b) {
        // Built with a length so that byte 0 is a one-character string; taken as a C string it
        // would be empty.
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = utf8From1252(byte);
        EXPECT_EQ(text1252FromUtf8(utf8, Unmapped::Refuse), byte) << b;
        EXPECT_EQ(byteOf1252(unicodeOf1252(byte[0])), b) << b;
    }
    EXPECT_EQ(utf8From1252("JOS\xC9"), "JOS\xC3\x89");
    EXPECT_EQ(utf8From1252("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8"); // the euro sign and Y umlaut
    EXPECT_EQ(utf8From1252("\x81"), "\xC2\x81"); // unassigned: the control of that value
    EXPECT_EQ(unicodeOf1252('\x80'), U'\u20AC');
    // A Cyrillic letter has no byte in the code page. -1 cannot be mistaken for a result, since
    // bytes come back as 0 to 255.
    EXPECT_EQ(byteOf1252(U'\u0416'), -1);
}

// Separates two kinds of failure. A valid character without a byte is refused in one mode and
// becomes one "?" in the other, however many bytes it takes. Malformed UTF-8 gives no text in
// either mode: in "JOS\xC9_W02" the C9 opens a two-byte sequence, but "_" cannot continue it.
TEST(Windows1252, Utf8ThatIsNoTextOfTheCodePage) {
    const struct {
        const char* what;
        std::string utf8;
        std::optional<std::string> refused; // Unmapped::Refuse
        std::optional<std::string> shown;   // Unmapped::Question
    } cases[] = {
        {"plain", "BOB__W01.vtd", "BOB__W01.vtd", "BOB__W01.vtd"},
        {"empty", "", "", ""},
        {"no byte for it", "A\xC4\x80Z", std::nullopt, "A?Z"},
        {"four bytes, one character", "\xF0\x9F\x98\x80", std::nullopt, "?"},
        {"cut short", "JOS\xC3", std::nullopt, std::nullopt},
        {"continuation alone", "\x89", std::nullopt, std::nullopt},
        {"old single byte", "JOS\xC9_W02", std::nullopt, std::nullopt},
        {"overlong", "\xC0\xAF", std::nullopt, std::nullopt},
        {"surrogate", "\xED\xA0\x80", std::nullopt, std::nullopt},
        {"beyond the last character", "\xF4\x90\x80\x80", std::nullopt, std::nullopt},
        {"no lead byte", "\xF8\x88\x80\x80\x80", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text1252FromUtf8(c.utf8, Unmapped::Refuse), c.refused) << c.what;
        EXPECT_EQ(text1252FromUtf8(c.utf8, Unmapped::Question), c.shown) << c.what;
    }
}

// Unlike text1252FromUtf8, pathText always yields a text: bytes that form no valid UTF-8 character
// pass through unchanged, so a name already in single bytes stays readable.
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

// The messages that name a file or a folder.
TEST(PathText, MessagesShowPathsAsTheFileSystemNamesThem) {
    const testing::ScratchDir dir("path-text");
    const fs::path folder = dir.path() / "Pool M\xC3\xBCller \xE2\x82\xAC";
    // The folder has to exist before fs::canonical can resolve it below.
    fs::create_directory(folder);
    const std::string shown = pathText(fs::canonical(folder).string());
    // The later expectations build on `shown`, so this first pins its converted bytes; without it,
    // a pathText that converted nothing could still match itself.
    ASSERT_NE(shown.find("Pool M\xFCller \x80"), std::string::npos);

    EXPECT_EQ(changesKeptText((folder / "PLAYERS.DTW").string(), "Disk full"),
              pathText((folder / "PLAYERS.DTW").string()) +
                  " could not be saved (Disk full).\nThe changes are kept and will be saved "
                  "again at exit.");
    // Has to stay alive until acquire has run, because the lock text written next names this
    // process as the holder.
    const testing::RunningProcess copy(true);
    // The temporary stream closes at the end of the statement, so the lock text is in the file
    // before acquire reads it.
    std::ofstream(folder / FolderLockFileName) << testing::lockTextOf(copy);
    FolderLock lock(folder.string());
    ASSERT_EQ(lock.acquire(), FolderLockResult::InUse);
    // The folder appears twice in the refusal, the second time as part of the lock file's path,
    // and both must be in converted form.
    EXPECT_EQ(lock.refusalText(), "Another copy of VARNO is using the pool in " + shown +
                                      ". If VARNO is not running, remove " + shown +
                                      "/VARNOW.LCK and try again.");
}

} // namespace
} // namespace varno
