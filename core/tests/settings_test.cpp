// SPDX-License-Identifier: MIT
#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/settings_keys.h"
#include "core/tests/child_process.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture object and so its own empty directory; SetUp names the settings
// file but does not create it, and a test that needs content calls put() first.
class Settings : public ::testing::Test {
protected:
    void SetUp() override { path_ = (dir_.path() / SettingsFileName).string(); }

    // Replaces the whole file. Binary mode keeps the CR and LF bytes as the test gives them, and
    // the stream closes on return, so the text is on file before the code under test reads it.
    void put(const std::string& text) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The exact bytes, line breaks included; a file that cannot be opened gives an empty string.
    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const testing::ScratchDir dir_{"settings"};
    std::string path_;
};

TEST_F(Settings, NoFileGivesTheDefaults) {
    SettingsFile file(path_);
    PoolConfig config = loadPoolConfig(file);
    EXPECT_EQ(config.colors.mainBackground, (Rgb{64, 0, 0}));
    EXPECT_EQ(config.colors.mainText, (Rgb{191, 191, 0}));
    EXPECT_EQ(config.colors.dialogBackground, (Rgb{0, 191, 191}));
    EXPECT_EQ(config.colors.dialogText, (Rgb{0, 0, 0}));
    EXPECT_EQ(config.colors.editBackground, (Rgb{255, 255, 255}));
    EXPECT_EQ(config.colors.editText, (Rgb{0, 0, 0}));
    EXPECT_FALSE(config.pointSpreadOn);
    EXPECT_EQ(config.spreadMethod, 1);
    EXPECT_EQ(config.year, "199X");
    EXPECT_EQ(readCurrentWeek(file), 1);
    EXPECT_EQ(readDueTime(file), "NOON");
    EXPECT_EQ(readDueDate(file, 17), "FRIDAY");
    // Loading the defaults must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(path_));
}

// Blanks before the number are skipped, a sign counts only directly before a digit, and reading
// stops at the first other character: "12abc" gives 12 and "0x10" gives 0. Without any digit the
// result is the default, here 7, a number that no row spells out. Numbers beyond the range of int
// stop at its ends.
TEST(SettingsInteger, LeadingDigitsOrTheDefault) {
    struct Case {
        std::optional<std::string> value;
        int expected;
    } cases[] = {
        {std::nullopt, 7},
        {"", 7},
        {"abc", 7},
        {"12abc", 12},
        {"  25 ", 25},
        {"-3", -3},
        {"+4", 4},
        {"- 3", 7},
        {"0x10", 0},
        {"99999999999999", 2147483647},
        {"-99999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsInteger(c.value, 7), c.expected) << c.value.value_or("(none)");
}

TEST_F(Settings, SectionsAndKeysMatchWithoutRegardToCase) {
    put("; colours set by hand\r\n"
        "red=1\r\n" // before any section: belongs to none
        "[mainbkcolor]\r\n"
        "  RED = 300 \r\n"
        "Green=-1\r\n"
        "blue=x\r\n"
        "red=5\r\n"
        "[POINTSPREAD]\r\n"
        "pointspreadon=1\r\n"
        "CONFIG=3\r\n"
        "[Year]\r\n"
        "YEAR=\"19955\"\r\n"
        "[duedates]\r\n"
        "week3=" +
        std::string(60, 'D') +
        "\r\n"
        "[week]\r\n"
        "weeknumber=25");
    SettingsFile file(path_);
    PoolConfig config = loadPoolConfig(file);
    // The first of two equal keys wins, so red is 300 and not 5. A colour part keeps its low eight
    // bits: 300 - 256 = 44, and -1 becomes 255. blue=x holds no number and gives the default 0.
    EXPECT_EQ(config.colors.mainBackground, (Rgb{44, 255, 0}));
    EXPECT_TRUE(config.pointSpreadOn);
    EXPECT_EQ(config.spreadMethod, 3);
    // The quotes around the value go first, then the year is cut to four characters: "19955" gives
    // 1995.
    EXPECT_EQ(config.year, "1995");
    // The week comes back as stored, with no check against the season's length, and a last line
    // without a line break still counts.
    EXPECT_EQ(readCurrentWeek(file), 25);
    EXPECT_EQ(readDueDate(file, 3), std::string(40, 'D'));
    EXPECT_EQ(readDueDate(file, 4), "FRIDAY");
}

// The switch goes through the leading-digits rule, so "1x" is on, while 2 is off. When it is off
// the method is 1 whatever Config says; when it is on, 0 and 2 are taken and 7 and -1 fall back to
// 1.
TEST_F(Settings, SpreadMethodIsReadOnlyWhenTheFeatureIsExactlyOn) {
    struct Case {
        const char* on;
        const char* method;
        bool expectedOn;
        int expectedMethod;
    } cases[] = {
        {"1", "0", true, 0},  {"2", "0", false, 1}, {"0", "3", false, 1},
        {"1x", "2", true, 2}, {"1", "7", true, 1},  {"1", "-1", true, 1},
    };
    for (const Case& c : cases) {
        put(std::string("[PointSpread]\nPointSpreadOn=") + c.on + "\nConfig=" + c.method + "\n");
        PoolConfig config = loadPoolConfig(SettingsFile(path_));
        EXPECT_EQ(config.pointSpreadOn, c.expectedOn) << c.on << "/" << c.method;
        EXPECT_EQ(config.spreadMethod, c.expectedMethod) << c.on << "/" << c.method;
    }
}

TEST_F(Settings, WritingAKeyKeepsTheRestOfTheFile) {
    const std::string original = "; VARNO settings\r\n"
                                 "[week]\r\n"
                                 "WeekNumber = 3\r\n"
                                 "other=keep\r\n"
                                 "\r\n"
                                 "[PointSpread]\r\n"
                                 "PointSpreadOn=1\r\n"
                                 "\r\n"
                                 "[year]\r\n"
                                 "year=1995";
    // A key that exists is replaced in its place, in the caller's spelling, under the unchanged
    // section header. A new key goes after the section's last line that is not blank, and a new
    // section goes to the end, after the line break the last line lacked. A value is cut at its
    // first line break, so "9\r\n[evil]" stores 9 and opens no section.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    } cases[] = {
        {"WEEK", "weeknumber", "12",
         "; VARNO settings\r\n[week]\r\nweeknumber=12\r\nother=keep\r\n\r\n[PointSpread]\r\n"
         "PointSpreadOn=1\r\n\r\n[year]\r\nyear=1995"},
        {"PointSpread", "Config", "2",
         "; VARNO settings\r\n[week]\r\nWeekNumber = 3\r\nother=keep\r\n\r\n[PointSpread]\r\n"
         "PointSpreadOn=1\r\nConfig=2\r\n\r\n[year]\r\nyear=1995"},
        {"year", "extra", "x",
         "; VARNO settings\r\n[week]\r\nWeekNumber = 3\r\nother=keep\r\n\r\n[PointSpread]\r\n"
         "PointSpreadOn=1\r\n\r\n[year]\r\nyear=1995\r\nextra=x\r\n"},
        {"MainBkColor", "red", "9\r\n[evil]", original + "\r\n[MainBkColor]\r\nred=9\r\n"},
    };
    for (const Case& c : cases) {
        put(original);
        SettingsFile file(path_);
        EXPECT_TRUE(file.writeText(c.section, c.key, c.value));
        EXPECT_EQ(contents(), c.expected) << c.section << "/" << c.key;
    }
    // Line breaks follow the file's own.
    put("[week]\nweeknumber=3\n");
    // This object also serves the loop below, where put() changes the file behind it: each write
    // has to start from the file as it is then, not from an earlier copy.
    SettingsFile file(path_);
    EXPECT_TRUE(file.writeInt("PointSpread", "PointSpreadOn", 0));
    EXPECT_EQ(contents(), "[week]\nweeknumber=3\n[PointSpread]\nPointSpreadOn=0\n");

    // A last line cut off after a carriage return keeps its value when a key follows it,
    // in its own section or in a new one, whatever breaks the file uses elsewhere.
    struct Cut {
        const char* text;
        // One carriage return at the end counts as half of a line break, and a second one belongs
        // to the value. Adding a full CR LF after "1995\r" would therefore turn the year into
        // "1995\r".
        const char* year;
    } cuts[] = {{"[year]\r\nyear=1995\r", "1995"},
                {"[year]\nyear=1995\r\r", "1995\r"},
                {"[year]\r\nyear=1995\r\r", "1995\r"}};
    // "year" adds the key to the section that was cut off, "week" makes a new section after it.
    for (const Cut& cut : cuts)
        for (const char* section : {"year", "week"}) {
            put(cut.text);
            EXPECT_TRUE(file.writeText(section, "extra", "x"));
            SettingsText written = SettingsFile(path_).load();
            EXPECT_EQ(written.value("year", "year"), cut.year) << section;
            EXPECT_EQ(written.value(section, "extra"), "x") << section;
        }
}

TEST_F(Settings, ExitWritesWeekAndSwitchAndColoursOnlyWhenChanged) {
    SettingsFile file(path_);
    // A null colours pointer writes no colour section at all.
    ASSERT_TRUE(writeExitSettings(file, 5, true, nullptr));
    EXPECT_EQ(contents(), "[week]\r\nweeknumber=5\r\n[PointSpread]\r\nPointSpreadOn=1\r\n");

    ProgramColors colors;
    // One colour differs from the defaults, yet the whole table is written: the check below finds
    // MainBkColor with its default 64, 0, 0.
    colors.editText = {1, 2, 3};
    ASSERT_TRUE(writeExitSettings(file, 6, false, &colors));
    PoolConfig config = loadPoolConfig(file);
    EXPECT_EQ(config.colors, colors);
    EXPECT_EQ(readCurrentWeek(file), 6);
    EXPECT_FALSE(config.pointSpreadOn);
    // Written in table order: MainBkColor first, EditTxtColor last.
    std::string text = contents();
    EXPECT_LT(text.find("[MainBkColor]\r\nred=64\r\ngreen=0\r\nblue=0\r\n"),
              text.find("[MainTxtColor]"));
    EXPECT_NE(text.find("[EditTxtColor]\r\nred=1\r\ngreen=2\r\nblue=3\r\n"), std::string::npos);

    // The switch was last written as off, so loadPoolConfig() would give 1 here;
    // readSpreadMethod() returns the stored method without looking at the switch. 0 also differs
    // from the default, so it must come from the file.
    ASSERT_TRUE(writeSpreadMethod(file, 0));
    EXPECT_EQ(readSpreadMethod(file), 0);
}

// An exit that changed nothing must not replace the file: a replaced file is a new file,
// with a new date, and a disk flush on every exit.
TEST_F(Settings, AWriteThatChangesNothingLeavesTheFileAsItIs) {
    put("[week]\r\nweeknumber=5\r\n[PointSpread]\r\nPointSpreadOn=1\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    SettingsFile file(path_);
    ASSERT_TRUE(writeExitSettings(file, 5, true, nullptr));
    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    // A file put in the old one's place would have another inode number, so an equal one shows
    // that the file was not replaced.
    EXPECT_EQ(after.st_ino, before.st_ino);

    // A real change must still get through, or skipping every write would pass this test.
    ASSERT_TRUE(writeExitSettings(file, 6, true, nullptr));
    EXPECT_EQ(readCurrentWeek(file), 6);
}
TEST_F(Settings, UnwritablePlaceReportsFalseAndLeavesNothingBehind) {
    // The parent folder does not exist, and a write does not create it.
    SettingsFile file((dir_.path() / "missing" / SettingsFileName).string());
    EXPECT_FALSE(file.writeInt("week", "weeknumber", 2));
    // The refused 2 must not linger in the object: the read gives the default passed in.
    EXPECT_EQ(file.readInt("week", "weeknumber", 1), 1);
}

// Reading a named pipe would wait for a writer for ever; the defaults serve instead, and
// the exit write leaves the pipe as it is. Each case runs in a child under a deadline.
TEST_F(Settings, WhatIsNoRegularFileGivesTheDefaultsAndIsNeverReplaced) {
    const fs::path pipe = dir_.path() / "pipe";
    struct Case {
        const char* what;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0666), 0); }, fs::file_type::fifo},
        {"a link to a named pipe",
         [&] {
             ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
             // The relative target is resolved from the link's own folder, which is where the pipe
             // lies.
             fs::create_symlink("pipe", path_);
         },
         fs::file_type::symlink},
        {"a folder", [&] { fs::create_directory(path_); }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a link leaves its target, so the pipe needs a removal of its own.
        fs::remove_all(path_);
        fs::remove_all(pipe);
        c.make();
        // The child's verdict comes back as its return value, with a different number for each way
        // to fail; 0 needs both the defaults and a refused write.
        int result = testing::runInChild(
            [&] {
                SettingsFile file(path_);
                PoolConfig config = loadPoolConfig(file);
                if (config.year != "199X" || config.colors != ProgramColors{} ||
                    readCurrentWeek(file) != 1)
                    return 1;
                return writeExitSettings(file, 5, true, nullptr) ? 2 : 0;
            },
            std::nullopt, 5);
        EXPECT_EQ(result, 0) << "-1: it waited, 1: not the defaults, 2: written";
        // symlink_status() does not follow the link, so a link replaced by a regular file would
        // show here.
        EXPECT_EQ(fs::symlink_status(path_).type(), c.type);
    }
}

TEST_F(Settings, GarbageGivesDefaultsForWhatCannotBeRead) {
    using namespace std::string_literals;
    // A very long first line, binary bytes, broken lines and no final line break.
    std::string garbage(200000, 'x');
    // The s suffix keeps the zero bytes: as a plain C string this text would end at its first byte
    // and add nothing. The first [week] is still part of the long first line and opens no section;
    // in the second one, weeknumber has no equals sign and so no value.
    garbage +=
        "\0\xff[week\0]\n=\n[]\n[week]\nweeknumber\n==4\n\0\n[year]\nyear=\"\n[deftime]\ntime"s;
    put(garbage);
    SettingsFile file(path_);
    PoolConfig config = loadPoolConfig(file);
    EXPECT_EQ(readCurrentWeek(file), 1);
    // A single quote mark has no partner to be stripped with, so it stays as the value.
    EXPECT_EQ(config.year, "\"");
    EXPECT_EQ(readDueTime(file), "NOON");
    EXPECT_EQ(config.colors, ProgramColors{});
}

} // namespace
} // namespace varno
