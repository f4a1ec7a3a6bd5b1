// SPDX-License-Identifier: MIT
#include "picks/week_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/league.h"
#include "core/tests/scratch_dir.h"
#include "picks/companion_texts.h"

namespace varno::picks {
namespace {

// The question asks for a week of the season's league: 1-17 in 1995, 1-18 in the NFL.
TEST(WeekQuestion, OnlyAWeekOfTheSeasonChangesTheWeek) {
    // The previous week is 9 throughout, so a 9 here means the text was refused and the week kept.
    struct Case {
        const char* typed;
        int week;
    };
    // "18" tells the leagues apart: past the end in 1995, the last week in the NFL. "-1" and " 3"
    // are refused because a sign or a blank is not a digit.
    const struct {
        const League& league;
        const char* prompt;
        std::vector<Case> cases;
    } leagues[] = {
        {league1995(),
         "Enter picks for what week (1-17)?",
         {{"1", 1},
          {"4", 4},
          {"04", 4},
          {"17", 17},
          {"18", 9},
          {"", 9},
          {"0", 9},
          {"00", 9},
          {"-1", 9},
          {"1a", 9},
          {" 3", 9}}},
        {leagueNfl(),
         "Enter picks for what week (1-18)?",
         {{"1", 1}, {"17", 17}, {"18", 18}, {"19", 9}, {"", 9}, {"0", 9}, {"-1", 9}}},
    };
    for (const auto& l : leagues) {
        SCOPED_TRACE(l.league.name);
        const int weeks = l.league.weeksOffered;
        for (const Case& c : l.cases)
            EXPECT_EQ(chosenWeek(c.typed, 9, weeks), c.week) << '"' << c.typed << '"';

        const TextRequest question = weekQuestion(0, weeks);
        EXPECT_EQ(question.caption, "VARNO PICKS");
        EXPECT_EQ(question.prompt, l.prompt);
        EXPECT_EQ(question.initialText, "1"); // a week outside the season is offered as 1
        // One more than WeekQuestionDigits, which makes the weeks two digits at most.
        EXPECT_EQ(question.size, 3);
        EXPECT_TRUE(question.digitsOnly);
        EXPECT_EQ(weekQuestion(12, weeks).initialText, "12");
        // The same current week 18 is offered as it is with 18 weeks, but falls back to 1 with 17.
        EXPECT_EQ(weekQuestion(18, weeks).initialText, weeks == 18 ? "18" : "1");
    }
}

TEST(WeekFiles, TheWeeksFilesWhateverTheirCase) {
    struct Case {
        const char* name;
        bool matches;
    };
    // The pattern is 12 characters long and lengths must agree: "BOB_W01.vtd" has 11 and
    // "BOB___W01.vtd" 13, so both fail before a letter is compared.
    const Case cases[] = {
        {"BOB__W01.vtd", true},
        {"bob__w01.VTD", true},
        {"ABCDEW01.vtd", true},
        {"A____W01.Vtd", true},
        {"BOB_W01.vtd", false},
        {"BOB___W01.vtd", false},
        {"BOB__W02.vtd", false},
        {"BOB__X01.vtd", false},
        {"BOB__W01.vtd~", false},
        {"BOB__W1.vtd", false},
        // A pool name of accented letters is five characters in UTF-8 as in the single
        // bytes older versions wrote.
        {"JOS\xC3\x89_W01.vtd", true},
        {"JOS\xC9_W01.vtd", true},
        {"\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89W01.vtd", true},
        {"JOS\xC3\x89__W01.vtd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWeekFile(c.name, 1), c.matches) << c.name;
    EXPECT_EQ(weekFilePattern(3), "?????W03.vtd");

    testing::ScratchDir folder("week-files");
    for (const char* name :
         {"JOE__W01.VTD", "BOB__W01.vtd", "BOB__W02.vtd", "notes.txt", "JOS\xC3\x89_W01.vtd"})
        std::ofstream(folder.path() / name) << "x";
    // A folder whose name fits the pattern must not be listed as a picks file.
    std::filesystem::create_directory(folder.path() / "OLD__W01.vtd");
    // JOE's file was made before BOB's, so this order shows that the names are sorted; they come
    // back in the spelling the folder has.
    EXPECT_EQ(weekFilesIn(folder.path().string(), 1),
              (std::vector<std::string>{"BOB__W01.vtd", "JOE__W01.VTD", "JOS\xC3\x89_W01.vtd"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(weekFilesIn((folder.path() / "missing").string(), 1).empty());
}

TEST(WeekFiles, TheWeekOfAChosenFileIsInItsName) {
    struct Case {
        const char* path;
        std::optional<int> week;
    };
    // Just the two characters after the first six of the file name are read. "short" ends before
    // them, and "/a/W05/ab.vtd" has its W05 in a folder, while "ab.vtd" itself is too short. An
    // accented letter counts as one character in either spelling, so the digits stay in place.
    const Case cases[] = {
        {"/home/bob/picks/BOB__W05.vtd", 5},
        {"JOE__W17.VTD", 17},
        {"JOE__W18.vtd", std::nullopt},
        {"JOE__W00.vtd", std::nullopt},
        {"JOE__Wx1.vtd", std::nullopt},
        {"short", std::nullopt},
        {"/a/W05/ab.vtd", std::nullopt},
        {"/home/jos\xC3\xA9/JOS\xC3\x89_W05.vtd", 5},
        {"JOS\xC9_W06.vtd", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekOfFileName(c.path, 17), c.week) << c.path;
    // A week of an NFL season: its 18th week too, and no more.
    EXPECT_EQ(weekOfFileName("JOE__W18.vtd", 18), 18);
    // The limit is the number of weeks passed in, not what two digits can hold.
    EXPECT_EQ(weekOfFileName("JOE__W19.vtd", 18), std::nullopt);

    const FileDialog dialog = chooseWeekFileDialog(4, "/pool");
    EXPECT_EQ(dialog.title, "Select An VarTip File");
    // This must stop the test when it fails, since the lines below index both filters.
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].description, "VarTip Files (*.vtd)");
    EXPECT_EQ(dialog.filters[0].pattern, "*.vtd");
    EXPECT_EQ(dialog.filters[1].description, "All Files (*.*)");
    EXPECT_EQ(dialog.filters[1].pattern, "*.*");
    // The proposed name is the search pattern for week 4, its number padded to two digits as in
    // the file names.
    EXPECT_EQ(dialog.initialName, "?????W04.vtd");
    EXPECT_TRUE(dialog.fileMustExist);
}

} // namespace
} // namespace varno::picks
