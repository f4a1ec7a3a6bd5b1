// SPDX-License-Identifier: MIT
#include "picks/companion.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

#include "core/folder_files.h"
#include "core/tests/scratch_dir.h"
#include "entry/auto_read.h"
#include "picks/companion_texts.h"
#include "picks/pick_entry.h"
#include "picks/tests/scripted_dialogs.h"
#include "picks/tests/season_1995.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/scripted_port.h"

namespace varno::picks {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPort;

const char* const Question = "Enter picks for what week (1-17)?";

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CompanionFlow : public ::testing::Test {
protected:
    void writeFile(const char* name, const char* pool, int week) {
        PicksFileRecord record;
        record.poolName = pool;
        record.week = std::int16_t(week);
        record.tiebreaker = 17;
        const CompanionWeek shown = weekOf(schedule, week);
        record.picks[0] = shown.visitors[0];
        record.picks[1] = shown.homes[1];
        ASSERT_TRUE(writePicksFile((folder.path() / name).string(), record));
    }
    // What a save tells the player: the file's name and the folder.
    void expectSaved(const std::string& name) {
        port.expectMessage(companionBox("Picks saved as " + name + "\r\nin folder " +
                                            folder.path().string() +
                                            "\r\nThis is the file to hand in.",
                                        MessageIcon::Information));
    }
    // New for `week` and OK over home picks for BOB.
    void enterBobsPicks(const char* week) {
        port.expectText(Question, week);
        dialogs.hands.push_back(pickAndOk(port, "BOB", "41"));
        companion.newPicks();
    }

    const CompanionSchedule schedule = varno::testing::companion1995();
    varno::testing::ScratchDir folder{"companion"};
    ScriptedPort port;
    ScriptedDialogs dialogs;
    Companion companion{schedule, port, dialogs, folder.path().string()};
};

TEST_F(CompanionFlow, TheWeekQuestionKeepsThePreviousWeekUnlessAWeekIsTyped) {
    struct Case {
        const char* typed;
        int week;
    };
    for (const Case c : {Case{"4", 4}, Case{"18", 4}, Case{"", 4}, Case{"17", 17}, Case{"1", 1}}) {
        SCOPED_TRACE(c.typed);
        port.expectText(Question, c.typed);
        dialogs.hands.push_back(cancel());
        companion.newPicks();
        EXPECT_EQ(companion.currentWeek(), c.week);
        EXPECT_EQ(dialogs.weeksShown.back(), c.week);
    }
    // The box offers the week in force.
    EXPECT_EQ(port.textRequests()[2].initialText, "4");
    // Cancel ends the command before any dialog.
    port.expectText(Question, std::nullopt);
    companion.newPicks();
    EXPECT_EQ(dialogs.weeksShown.size(), 5u);
    EXPECT_FALSE(companion.saveAndReviewEnabled());
}

TEST_F(CompanionFlow, NewNeverLooksForFiles) {
    writeFile("BOB__W03.vtd", "BOB", 3);
    writeFile("JOE__W03.vtd", "JOE", 3);
    port.expectText(Question, "3");
    dialogs.hands.push_back(cancel());
    companion.newPicks();
    EXPECT_TRUE(port.fileDialogs().empty());
    ASSERT_EQ(dialogs.openedWith.size(), 1u);
    EXPECT_FALSE(dialogs.openedWith[0]);
}

TEST_F(CompanionFlow, OpenReadsTheWeeksFileOrAsksWhichOne) {
    // None: the message, then an empty dialog.
    port.expectText(Question, "3")
        .expectBeep()
        .expectMessage(companionBox("No picks found for week 3.", MessageIcon::Information));
    dialogs.hands.push_back(cancel());
    companion.open();
    EXPECT_FALSE(dialogs.openedWith.back());

    // One, its name in capitals: its picks open the dialog.
    writeFile("BOB__W03.VTD", "BOB", 3);
    port.expectText(Question, "3");
    dialogs.hands.push_back(cancel());
    companion.open();
    ASSERT_TRUE(dialogs.openedWith.back());
    EXPECT_EQ(dialogs.openedWith.back()->poolName, "BOB");
    EXPECT_EQ(dialogs.openedWith.back()->tiebreaker, 17);

    // Two: the file dialog; the week follows the chosen file's name.
    writeFile("JOE__W03.vtd", "JOE", 3);
    writeFile("JOE__W05.vtd", "JOE", 5);
    port.expectText(Question, "3")
        .expectFile("Select An VarTip File", (folder.path() / "JOE__W05.vtd").string());
    dialogs.hands.push_back(cancel());
    companion.open();
    EXPECT_EQ(port.fileDialogs().back().initialName, "?????W03.vtd");
    EXPECT_EQ(companion.currentWeek(), 5);
    EXPECT_EQ(dialogs.weeksShown.back(), 5);
    EXPECT_EQ(dialogs.openedWith.back()->poolName, "JOE");

    // Cancelled in the file dialog: no picks dialog at all, the picks dropped.
    port.expectText(Question, "3").expectFile("Select An VarTip File", std::nullopt);
    companion.open();
    EXPECT_EQ(dialogs.weeksShown.size(), 3u);
    EXPECT_FALSE(companion.hasPicks());
}

TEST_F(CompanionFlow, AFileThatDoesNotDecodeLeavesNoPicks) {
    enterBobsPicks("2");
    std::ofstream(folder.path() / "BAD__W02.vtd") << "not a picks file";
    port.expectText(Question, "2");
    dialogs.hands.push_back(cancel());
    companion.revise();
    EXPECT_FALSE(dialogs.openedWith.back());
    EXPECT_FALSE(companion.hasPicks());
}

// A week's file that cannot be opened (here a named pipe, which is never waited on) is
// told in the debugging box, and the dialog opens without picks.
TEST_F(CompanionFlow, AFileThatCannotBeOpenedIsToldAndSkipped) {
    ASSERT_EQ(mkfifo((folder.path() / "BOB__W06.vtd").c_str(), 0600), 0);
    Message told = companionBox("Stream Init Error -2", MessageIcon::None);
    told.caption = "DEBUG BOX";
    port.expectText(Question, "6").expectMessage(told);
    dialogs.hands.push_back(cancel());
    companion.open();
    EXPECT_FALSE(dialogs.openedWith.back());
}

TEST_F(CompanionFlow, ReviseKeepsThePicksWhenNoFileIsThere) {
    enterBobsPicks("2");
    port.expectText(Question, "2")
        .expectBeep()
        .expectMessage(companionBox("No picks found for week 2.", MessageIcon::Information));
    dialogs.hands.push_back(cancel());
    companion.revise();
    ASSERT_TRUE(dialogs.openedWith.back());
    EXPECT_EQ(dialogs.openedWith.back()->poolName, "BOB");
}

TEST_F(CompanionFlow, ShortWeekSavesZerosAfterItsLastGame) {
    enterBobsPicks("4");
    EXPECT_TRUE(companion.saveAndReviewEnabled());
    EXPECT_FALSE(companion.saved());
    expectSaved("BOB__W04.vtd");
    companion.save();
    EXPECT_TRUE(companion.saved());
    const std::string bytes = bytesOf(folder.path() / "BOB__W04.vtd");
    ASSERT_EQ(bytes.size(), 28u);
    const CompanionWeek week = weekOf(schedule, 4);
    for (std::size_t slot = 0; slot < 15; ++slot)
        EXPECT_EQ(std::uint8_t(bytes[11 + slot]), slot < 12 ? week.homes[slot] : 0) << slot;
    EXPECT_EQ(bytes.substr(0, 9), std::string("\xE9\x03\x03\x00"
                                              "BOB\x00\x00",
                                              9));
    EXPECT_EQ(bytes[9], 4);
    EXPECT_EQ(bytes[26], 41);
}

TEST_F(CompanionFlow, SavingAgainAsksBeforeReplacingTheFile) {
    enterBobsPicks("1");
    expectSaved("BOB__W01.vtd");
    companion.save();
    const fs::path file = folder.path() / "BOB__W01.vtd";
    const std::string first = bytesOf(file);

    // New picks for the same player and week: No keeps the first file and the flag clear.
    port.expectText(Question, "1");
    dialogs.hands.push_back(pickAndOk(port, "BOB", "30", true));
    companion.newPicks();
    port.expectBeep().expectMessage(
        companionBox("Overwrite BOB__W01.vtd?", MessageIcon::Question, MessageButtons::YesNoCancel),
        Answer::No);
    companion.save();
    EXPECT_EQ(bytesOf(file), first);
    EXPECT_FALSE(companion.saved());

    // The administrator's spelling of the name is the same file: it is asked about and
    // replaced, and no second file appears.
    fs::rename(file, folder.path() / "BOB__W01.VTD");
    port.expectBeep().expectMessage(
        companionBox("Overwrite BOB__W01.VTD?", MessageIcon::Question, MessageButtons::YesNoCancel),
        Answer::Yes);
    expectSaved("BOB__W01.VTD");
    companion.save();
    EXPECT_TRUE(companion.saved());
    EXPECT_NE(bytesOf(folder.path() / "BOB__W01.VTD"), first);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(CompanionFlow, ASaveThatFailsIsToldAndLeavesThePicksUnsaved) {
    // Nothing to save.
    port.expectBeep().expectMessage(
        companionBox("Invalid picks data\r\nCannot save!", MessageIcon::Information));
    companion.save();

    Companion elsewhere{schedule, port, dialogs, (folder.path() / "gone").string()};
    port.expectText(Question, "1");
    dialogs.hands.push_back(pickAndOk(port, "BOB", "41"));
    elsewhere.newPicks();
    port.expectBeep().expectMessage(
        companionBox("BOB__W01.vtd could not be saved.", MessageIcon::Exclamation));
    elsewhere.save();
    EXPECT_FALSE(elsewhere.saved());
    // The exit question still gives the player a chance.
    port.expectMessage(companionBox("Picks not saved. Want a chance to review/save them?",
                                    MessageIcon::Question, MessageButtons::YesNo),
                       Answer::Yes);
    EXPECT_FALSE(elsewhere.mayClose());
}

TEST_F(CompanionFlow, TheExitQuestionComesOnlyWithUnsavedPicks) {
    EXPECT_TRUE(companion.mayClose());
    enterBobsPicks("1");
    const Message question = companionBox("Picks not saved. Want a chance to review/save them?",
                                          MessageIcon::Question, MessageButtons::YesNo);
    port.expectMessage(question, Answer::Yes);
    EXPECT_FALSE(companion.mayClose());
    port.expectMessage(question, Answer::No);
    EXPECT_TRUE(companion.mayClose());
    // The picks program's boxes: its caption, and Yes the default of a question.
    const Message& asked = port.messages().back();
    EXPECT_EQ(asked.caption, "VARNO PICKS");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, Answer::Yes);
    expectSaved("BOB__W01.vtd");
    companion.save();
    EXPECT_TRUE(companion.mayClose());
    // A picks dialog cancelled changes nothing of the flag.
    port.expectText(Question, "1");
    dialogs.hands.push_back(cancel());
    companion.newPicks();
    EXPECT_TRUE(companion.mayClose());
}

TEST_F(CompanionFlow, ReviewShowsThePicksAndItsButtonsPrintOrRevise) {
    // Without picks there is nothing to review or print.
    port.expectBeep().expectMessage(
        companionBox("No picks found for week 1.", MessageIcon::Information));
    companion.review();
    port.expectBeep().expectMessage(
        companionBox("Cannot print picks. No valid picks made!", MessageIcon::Information));
    companion.print();

    enterBobsPicks("1");
    print::RecordingDevice device;
    dialogs.reviewEnds = {rev_dlg::Print, rev_dlg::Revise, rev_dlg::Ok};
    port.expectPrint([&device](print::Printout& printout) {
        print::preparePrintout(printout, device);
        return print::printPages(printout, device, {}) == print::PrintError::None;
    });
    companion.review();
    ASSERT_EQ(dialogs.reviewed.size(), 1u);
    EXPECT_EQ(dialogs.reviewed[0].headline, "BOB's picks (in CAPS) for Week 1:");
    EXPECT_EQ(dialogs.reviewed[0].visitors[9], "nyj");
    EXPECT_EQ(dialogs.reviewed[0].homes[9], "MIA");
    const std::vector<std::string> page = device.textsOnPage(1);
    ASSERT_EQ(page.size(), 17u);
    EXPECT_EQ(page[10], "10. NYJ at MIA --> MIA");

    // Revise: the week question and the picks dialog over the picks kept.
    port.expectText(Question, "1")
        .expectBeep()
        .expectMessage(companionBox("No picks found for week 1.", MessageIcon::Information));
    dialogs.hands.push_back(cancel());
    companion.review();
    EXPECT_EQ(dialogs.openedWith.back()->poolName, "BOB");
    companion.review();
    EXPECT_EQ(dialogs.reviewed.size(), 3u);
}

// A player's file, written by the picks program in its own order of the games, read by
// the administrator's AutoRead: every pick lands on its own game, with the warning.
TEST_F(CompanionFlow, AutoReadPlacesThePicksOfEveryWeekOnThePoolsGames) {
    const PoolSchedule pool = varno::testing::season1995("schedule.csv");
    for (int week = 1; week <= CompanionWeeks; ++week) {
        SCOPED_TRACE(week);
        port.expectText(Question, std::to_string(week));
        // Visitors in odd weeks, home teams in even ones.
        dialogs.hands.push_back(pickAndOk(port, "bob", "41", week % 2 == 1));
        companion.newPicks();
        expectSaved(picksFileName("BOB", week, CompanionPicksExtension));
        companion.save();

        ScriptedPort admin;
        admin.expectBeep().expectMessage(entry::PicksOrderDiffersText, MessageIcon::Stop);
        entry::PicksTexts texts;
        ASSERT_TRUE(entry::AutoRead(texts, "BOB", week, pool, folder.path().string(), admin));
        for (int slot = 0; slot < pool.gamesPerWeek(week); ++slot) {
            const GameRecord& game = pool.game(week, slot);
            EXPECT_EQ(texts.picks[std::size_t(slot)],
                      teamText(week % 2 == 1 ? game.visitor() : game.home()))
                << "game " << slot + 1;
        }
        EXPECT_EQ(texts.tiebreaker, "41");
    }
}

// A pool name of accented letters names its file in the file system's UTF-8, and both
// programs find it there and under the single bytes older versions named it in, in any
// case: the roster may hold the name in small letters, the picks program in capitals.
TEST_F(CompanionFlow, AnAccentedPoolNameNamesItsFileInUtf8) {
    const std::string utf8Name = "JOS\xC3\x89_W02.vtd";
    const std::string oldName = "JOS\xC9_W02.vtd";
    port.expectText(Question, "2");
    dialogs.hands.push_back(pickAndOk(port, "jos\xE9", "41"));
    companion.newPicks();
    expectSaved(oldName); // the text shown, in the code page of the boxes
    companion.save();
    EXPECT_TRUE(fs::exists(folder.path() / utf8Name));
    EXPECT_EQ(fileNamesIn(folder.path().string(), [](std::string_view) { return true; }),
              std::vector<std::string>{utf8Name});
    // The record inside keeps the name in the file's code page.
    EXPECT_EQ(bytesOf(folder.path() / utf8Name).substr(4, 4), "JOS\xC9");

    const PoolSchedule pool = varno::testing::season1995("schedule.csv");
    const auto autoReadFinds = [&pool, this] {
        ScriptedPort admin;
        admin.expectBeep().expectMessage(entry::PicksOrderDiffersText, MessageIcon::Stop);
        entry::PicksTexts texts;
        EXPECT_TRUE(entry::AutoRead(texts, "jos\xE9", 2, pool, folder.path().string(), admin));
        EXPECT_EQ(texts.tiebreaker, "41");
    };
    autoReadFinds();

    // Named the old way: found by both programs; a save replaces it under the UTF-8 name.
    fs::rename(folder.path() / utf8Name, folder.path() / oldName);
    autoReadFinds();
    port.expectText(Question, "2");
    dialogs.hands.push_back(pickAndOk(port, "JOS\xC9", "30"));
    companion.open();
    ASSERT_TRUE(dialogs.openedWith.back());
    EXPECT_EQ(dialogs.openedWith.back()->tiebreaker, 41);
    port.expectBeep().expectMessage(companionBox("Overwrite " + oldName + "?",
                                                 MessageIcon::Question,
                                                 MessageButtons::YesNoCancel),
                                    Answer::Yes);
    expectSaved(oldName);
    companion.save();
    EXPECT_EQ(fileNamesIn(folder.path().string(), [](std::string_view) { return true; }),
              std::vector<std::string>{utf8Name});
    const std::string replaced = bytesOf(folder.path() / utf8Name);
    ASSERT_EQ(replaced.size(), 29u);
    EXPECT_EQ(replaced[27], 30); // the new tiebreaker
}

// A check of the picks dialog answered No or Cancel keeps the picks it opened with: a
// save afterwards writes the player's picks again, not an empty record.
TEST_F(CompanionFlow, ACheckAnsweredNoKeepsThePicksTheDialogOpenedWith) {
    writeFile("BOB__W03.vtd", "BOB", 3);
    const std::string saved = bytesOf(folder.path() / "BOB__W03.vtd");
    port.expectText(Question, "3");
    dialogs.hands.push_back(pickAndOk(port, "BOB", ""));
    port.expectBeep().expectMessage(
        companionBox("You forgot to enter a tiebreaker or\r\nyour entry is invalid. Try again?",
                     MessageIcon::Question, MessageButtons::YesNo),
        Answer::No);
    companion.open();
    ASSERT_TRUE(companion.hasPicks());
    EXPECT_EQ(companion.picks()->tiebreaker, 17);
    EXPECT_TRUE(companion.saved());

    port.expectBeep().expectMessage(
        companionBox("Overwrite BOB__W03.vtd?", MessageIcon::Question, MessageButtons::YesNoCancel),
        Answer::Yes);
    expectSaved("BOB__W03.vtd");
    companion.save();
    EXPECT_EQ(bytesOf(folder.path() / "BOB__W03.vtd"), saved);
}

// The folder is told as an absolute path without a trailing separator, however the
// program was given it.
TEST_F(CompanionFlow, TheSaveTellsTheFolderWhole) {
    fs::create_directory(folder.path() / "sub");
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    for (const std::string& given :
         {std::string("."), std::string("sub/.."), folder.path().string() + "/"}) {
        SCOPED_TRACE(given);
        Companion there{schedule, port, dialogs, given};
        port.expectText(Question, "1");
        dialogs.hands.push_back(pickAndOk(port, "BOB", "41"));
        there.newPicks();
        if (fs::exists(folder.path() / "BOB__W01.vtd"))
            port.expectBeep().expectMessage(companionBox("Overwrite BOB__W01.vtd?",
                                                         MessageIcon::Question,
                                                         MessageButtons::YesNoCancel),
                                            Answer::Yes);
        expectSaved("BOB__W01.vtd");
        there.save();
        EXPECT_TRUE(port.done());
    }
    fs::current_path(before);
}

} // namespace
} // namespace varno::picks
