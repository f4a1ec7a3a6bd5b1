// SPDX-License-Identifier: MIT
// The main window's commands: the checks before each feature, the week prompt, the save
// points after it, and the commands that need no window of their own.
#include <gtest/gtest.h>

#include <functional>

#include "core/players_file.h"
#include "core/settings.h"
#include "core/week_prompt.h"
#include "shell/commands.h"
#include "shell/main_program.h"
#include "shell/players_file_commands.h"
#include "shell/string_table.h"
#include "shell/tests/pool_folder.h"
#include "testing/scripted_port.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

// Records what the program asked of the window layer; a feature may act on the pool.
class RecordingHost : public FeatureHost {
public:
    // The request is copied before the hook runs, and the hook runs before the result goes back.
    // What onOpen changes in the pool therefore counts as done by the feature, and is in place
    // when the program reaches its save point.
    FeatureResult openFeature(const FeatureRequest& request) override {
        requests.push_back(request);
        if (onOpen)
            onOpen(request);
        return result;
    }
    void setWaitCursor(bool on) override { cursor.push_back(on); }
    void closeMainWindow() override { ++closes; }
    void refreshMenus() override { ++menuRefreshes; }

    // What openFeature answers; a test sets it to NotAvailable to play a feature that cannot be
    // opened.
    FeatureResult result = FeatureResult::Done;
    std::function<void(const FeatureRequest&)> onOpen;
    // Grows over successive dispatches, so tests that count the requests of one command clear it
    // first.
    std::vector<FeatureRequest> requests;
    // The wait cursor calls in their order, true for on, so a test can check that it was switched
    // off again.
    std::vector<bool> cursor;
    int closes = 0, menuRefreshes = 0;
};

class Commands : public ::testing::Test {
protected:
    // A started program over a pool of the given players.
    MainProgram& start(const std::vector<std::string>& players,
                       const std::vector<int>& completeWeeks = {}) {
        // The files must be on disk before startUp runs. The returned reference is to the object
        // held by program, so it ends with the next start() or with program.reset().
        folder.writePlayers(players);
        folder.writeSchedule(completeWeeks);
        program = std::make_unique<MainProgram>(folder.settingsPath());
        EXPECT_TRUE(program->startUp(port));
        return *program;
    }
    // Scripts one week prompt and the text typed into it. The answer is copied into a string, so a
    // caller may pass the c_str() of a temporary. A cancelled prompt is scripted on the port
    // directly, with nullopt.
    void expectWeek(int promptNumber, const char* answer) {
        port.expectWeek(weekPromptText(promptNumber), std::string(answer));
    }
    PoolFolder folder;
    ScriptedPort port;
    RecordingHost host;
    std::unique_ptr<MainProgram> program;
};

// The pool is started with no names, so the consensus record is the one it has. Commands that work
// on players' records must refuse, while those for results, schedule and the like still open.
TEST_F(Commands, OnlyTheConsensusPlayerRefusesThePlayerCommands) {
    MainProgram& p = start({});
    struct Case {
        int id;
        bool refused;
    };
    const Case cases[] = {{101, true},  {104, true},  {105, true},  {106, true}, {203, true},
                          {102, false}, {103, false}, {107, false}, {108, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.id);
        host.requests.clear();
        const CommandSpec* command = findCommand(c.id);
        ASSERT_NE(command, nullptr);
        // No week is scripted for a refused command: the check for players comes before the week
        // prompt. The other commands get their prompt if the command table gives them one.
        if (c.refused)
            port.expectBeep().expectMessage("No Players in file.  Add them in Roster.",
                                            MessageIcon::Stop);
        else if (command->weekPrompt != NoWeekPrompt)
            expectWeek(command->weekPrompt, "3");
        // A refusal still returns true, because the id was recognised and dealt with.
        EXPECT_TRUE(p.dispatch(c.id, port, host));
        EXPECT_EQ(host.requests.size(), c.refused ? 0u : 1u);
        if (!c.refused) {
            // A command without a week prompt passes week 0 in its request; the others pass the 3
            // typed above.
            EXPECT_EQ(host.requests[0].week, command->weekPrompt == NoWeekPrompt ? 0 : 3);
        }
    }
    EXPECT_TRUE(port.done());
}

TEST_F(Commands, CancelledWeekPromptEndsTheCommandWithWeekOne) {
    MainProgram& p = start({"BOB"});
    // Starts away from week 1, so that the 1 found afterwards must come from the cancelled prompt
    // and not from the value before it.
    p.pool().CurrentWeek = 9;
    port.expectWeek(weekPromptText(1), std::nullopt);
    p.dispatch(cmd::Results, port, host);
    EXPECT_TRUE(host.requests.empty());
    EXPECT_EQ(p.pool().CurrentWeek, 1);
}

TEST_F(Commands, ChosenWeekIsInTheStatusBarBeforeTheFeatureOpens) {
    MainProgram& p = start({"BOB"});
    // With the feature off, the point-spread entry would do nothing, and its week prompt would be
    // left over in the script.
    p.pool().config.pointSpreadOn = true;
    // What the status bar would show: it is told of every change of the week.
    int shownWeek = p.pool().CurrentWeek;
    p.pool().CurrentWeek.onChange([&](int week) { shownWeek = week; });
    // Set to -1 again before each command. If the feature did not open, the hook would not run and
    // the comparison with the chosen week would fail.
    int shownAtOpen = -1;
    host.onOpen = [&](const FeatureRequest&) { shownAtOpen = shownWeek; };
    int chosen = 5;
    for (const CommandSpec& command : commandTable()) {
        if (command.weekPrompt == NoWeekPrompt)
            continue;
        SCOPED_TRACE(command.id);
        shownAtOpen = -1;
        // Steps through 1 to 17 and starts over: 5 gives 6, and 17 gives 1. The week differs from
        // the one before each time, so a week left over from the previous command cannot pass for
        // the new one.
        chosen = chosen % 17 + 1;
        expectWeek(command.weekPrompt, std::to_string(chosen).c_str());
        p.dispatch(command.id, port, host);
        EXPECT_EQ(shownAtOpen, chosen);
    }
    EXPECT_TRUE(port.done());
}

// Week 4 is the one week written as complete. Both standings commands take their title from the
// state of the chosen week: 4 gives the plain title, 5 and 12 the partial one. The season title
// needs no more than week 4 itself to be passed as complete.
TEST_F(Commands, StandingsTitlesTellAPartialWeek) {
    MainProgram& p = start({"BOB"}, {4});
    struct Case {
        int id;
        const char* week;
        const char* title;
    };
    for (const Case c : {Case{105, "4", "WEEKLY STANDINGS FOR WEEK 4"},
                         Case{105, "5", "PARTIAL WEEKLY STANDINGS - WEEK 5"},
                         Case{106, "4", "SEASON STANDINGS THRU WEEK 4"},
                         Case{106, "12", "PARTIAL SEASON STANDINGS - WEEK 12"}}) {
        host.requests.clear();
        expectWeek(findCommand(c.id)->weekPrompt, c.week);
        p.dispatch(c.id, port, host);
        // Stops the test here if nothing was opened, as the next line reads the first request.
        ASSERT_EQ(host.requests.size(), 1u);
        EXPECT_EQ(host.requests[0].title, c.title);
    }
}

TEST_F(Commands, PicksSaveKeepsTheFlagAndStandingsSaveClearsIt) {
    MainProgram& p = start({"BOB"});
    // Changes a pick and sets the flag for picks entry alone. The standings command that follows
    // changes nothing itself, so it has something to save only because the flag was kept.
    host.onOpen = [&](const FeatureRequest& r) {
        if (r.command == cmd::PicksEntry) {
            p.pool().players->find("BOB")->week(2).picks[0] = 7;
            p.pool().PlayersDirty = true;
        }
    };
    expectWeek(0, "2");
    p.dispatch(cmd::PicksEntry, port, host);
    EXPECT_TRUE(p.pool().PlayersDirty);
    // Takes away the file so that finding it again below proves that the standings command wrote
    // it.
    std::filesystem::remove(folder.path() / "PLAYERS.DTW");
    expectWeek(2, "2");
    p.dispatch(cmd::WeeklyStandings, port, host);
    EXPECT_FALSE(p.pool().PlayersDirty);
    ASSERT_TRUE(folder.exists("PLAYERS.DTW"));
    // Exit does not write the file a third time.
    std::filesystem::remove(folder.path() / "PLAYERS.DTW");
    // The flag is clear by now, so the exit has nothing to save and the removed file stays away.
    p.shutDown(port);
    EXPECT_FALSE(folder.exists("PLAYERS.DTW"));
}

// A save point that fails keeps the flag and says so at the first failure of that file in
// the session; later save points try again without saying it twice, and the exit still
// tells that the changes are lost.
TEST_F(Commands, FailedSavePointKeepsTheFlagAndIsToldOncePerFile) {
    // One file together with a command whose save point writes it, the number of that command's
    // week prompt, and the message due at exit. The dirty function returns a reference into the
    // pool, so the loop can both set the flag and read it back.
    struct Case {
        const char* file;
        int command;
        int prompt;
        std::function<bool&(MainProgram&)> dirty;
        std::string lostAtExit;
    };
    const Case cases[] = {
        {"PLAYERS.DTW", cmd::SeasonStandings, 3,
         [](MainProgram& p) -> bool& { return p.pool().PlayersDirty; },
         std::string("PLAYERS.DTW") + PlayersNotSavedText},
        {"NFLSCHED.DTW", cmd::Results, 1,
         [](MainProgram& p) -> bool& { return p.pool().schedule.ScheduleDirty; },
         ScheduleNotSavedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MainProgram& p = start({"BOB"});
        // A folder where the file should be: the save cannot replace it.
        std::filesystem::remove(folder.path() / c.file);
        std::filesystem::create_directory(folder.path() / c.file);
        // Two failing saves in one session: the first must beep and show the reason, the second
        // must stay silent. The flag has to be set after both, or the exit would not know that
        // changes are unsaved.
        for (int attempt = 0; attempt < 2; ++attempt) {
            c.dirty(p) = true;
            expectWeek(c.prompt, "1");
            if (attempt == 0)
                port.expectBeep().expectMessage(changesKeptText(c.file, "Is a directory"),
                                                MessageIcon::Stop);
            p.dispatch(c.command, port, host);
            EXPECT_TRUE(c.dirty(p));
            EXPECT_TRUE(port.done());
        }
        // The exit reports the loss even though the failed save was already told, since this is
        // the last chance to save.
        port.expectBeep().expectMessage(c.lostAtExit, MessageIcon::Stop);
        p.shutDown(port);
        EXPECT_TRUE(port.done());
        // Removes the empty directory, so that the next start() can write a real file under the
        // name.
        std::filesystem::remove(folder.path() / c.file);
        program.reset();
    }
}

TEST_F(Commands, ResultsSaveTheScheduleAndFollowWeekSeventeen) {
    MainProgram& p = start({"BOB"});
    // Plays a user who enters the last result of week 17 in the results window. The hook sets the
    // dirty flag too, since the save point goes by it.
    host.onOpen = [&](const FeatureRequest&) {
        testing::decideLastGame(p.pool().schedule, 17);
        p.pool().schedule.ScheduleDirty = true;
    };
    // Checked first, so that the enabled item further down is a change made by this command.
    ASSERT_FALSE(p.menus().item(cmd::FinalStandings)->enabled);
    expectWeek(1, "17");
    p.dispatch(cmd::Results, port, host);
    EXPECT_FALSE(p.pool().schedule.ScheduleDirty);
    EXPECT_TRUE(p.menus().item(cmd::FinalStandings)->enabled);
    // A second schedule loaded from the file shows that the result reached the disk and not just
    // the pool in memory.
    PoolSchedule reread;
    ASSERT_TRUE(LoadScheduleFile(reread, ScheduleFileName, port));
    EXPECT_TRUE(reread.WeekComplete(17));
    // The item changes in the menu model; the window layer must be told at least once, or the menu
    // on the screen would stay as it was. More than one refresh does no harm.
    EXPECT_GE(host.menuRefreshes, 1);
}

TEST_F(Commands, FeatureNotInThisVersionSaysSoAndSkipsItsSavePoint) {
    MainProgram& p = start({"BOB"});
    host.result = FeatureResult::NotAvailable;
    // Set by hand before the command. Had the save point run, it would have written the schedule
    // and cleared the flag, so a flag still set shows that it was skipped.
    p.pool().schedule.ScheduleDirty = true;
    expectWeek(6, "3");
    port.expectMessage(NotAvailableText, MessageIcon::Information);
    p.dispatch(cmd::Schedule, port, host);
    EXPECT_TRUE(p.pool().schedule.ScheduleDirty);
    EXPECT_TRUE(port.done());
}

// This refusal depends on the week, so it comes after the prompt, unlike the one for missing
// players. Week 6 is complete and is refused with its number filled into the text; week 7 is open
// and leads to the window.
TEST_F(Commands, MondayPossibilitiesRefusesAWeekWithItsResult) {
    MainProgram& p = start({"BOB"}, {6});
    expectWeek(7, "6");
    port.expectBeep().expectMessage(
        "Result for Monday Night Game for Week 6\nalready entered.  Standings known.",
        MessageIcon::Stop);
    p.dispatch(cmd::MondayPossibilities, port, host);
    EXPECT_TRUE(host.requests.empty());
    expectWeek(7, "7");
    p.dispatch(cmd::MondayPossibilities, port, host);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].title, "Possible Winners");
}

// A schedule read short of its records cannot give the week's games to a pick sheet.
TEST_F(Commands, PickSheetRefusesAWeekTheScheduleDoesNotHoldWhole) {
    MainProgram& p = start({"BOB"});
    Collection& games = p.pool().schedule.games();
    // Takes games off the end until weeks 1 to 16 keep their full number of slots and week 17
    // keeps 14.
    while (games.count() > std::size_t(16 * p.pool().schedule.league().slotsPerWeek + 14))
        games.takeAt(games.count() - 1);
    struct Case {
        int week;
        int games; // in that week
        bool refused;
    };
    // Week 17 with 15 games needs one more than is held and is refused; with 14 it just fits. Week
    // 16 with 15 games lies before the cut and is not affected.
    const Case cases[] = {{17, 15, true}, {17, 14, false}, {16, 15, false}};
    for (const Case c : cases) {
        // Packs week and games into one number for the failure message: week 17 with 15 games
        // shows as 1715.
        SCOPED_TRACE(c.week * 100 + c.games);
        host.requests.clear();
        p.pool().schedule.setGamesPerWeek(c.week, c.games);
        expectWeek(4, std::to_string(c.week).c_str());
        if (c.refused)
            port.expectBeep().expectMessage(
                "Schedule not complete for Week 17.\nCannot print Pick Sheet.", MessageIcon::Stop);
        p.dispatch(cmd::PickSheet, port, host);
        ASSERT_EQ(host.requests.size(), c.refused ? 0u : 1u);
        if (!c.refused) {
            EXPECT_EQ(host.requests[0].week, c.week);
        }
        EXPECT_TRUE(port.done());
    }
}

// The two-team prompt is the pool's league's: its teams count, in its texts; a number
// that is no team of it (the NFL's TIE, 31) is no choice.
TEST_F(Commands, CommonOpponentsTakesTheFirstTeamOfEachGroupOfThePoolsLeague) {
    struct Case {
        const char* pair;
        std::vector<std::string_view> first, second;
        const char* refusal; // nullptr: the window opens with the lowest team of each group
        const char* title;
        std::string_view chosenFirst, chosenSecond;
    };
    struct LeagueCases {
        const League* league;
        std::vector<Case> cases;
        std::vector<TeamId> notTeams; // selected alone in group 1: refused as no team
    };
    // In the cases named "lowest of each" the second group is written WAS before BUF, yet BUF is
    // expected: the choice goes by team number, not by the order of selection. The leagues are
    // held by address, which lets the test check that the pool really uses the one meant.
    const LeagueCases leagues[] = {
        {&league1995(),
         {{"none first", {}, {"BUF"}, "Invalid team name.", nullptr, {}, {}},
          {"none second", {"NE"}, {}, "Invalid team name.", nullptr, {}, {}},
          {"same", {"NE"}, {"NE"}, "Teams cannot be the same!", nullptr, {}, {}},
          {"lowest of each", {"NE", "NYJ"}, {"WAS", "BUF"}, nullptr,
           "Common Opponents of NE and BUF", "NE", "BUF"}},
         {TieTeam, 32, 33}},
        {&leagueNfl(),
         {{"none first", {}, {"BUF"}, "Invalid team name.", nullptr, {}, {}},
          {"same", {"WAS"}, {"WAS"}, "Teams cannot be the same!", nullptr, {}, {}},
          {"lowest of each", {"NE", "NYJ"}, {"WAS", "BUF"}, nullptr,
           "Common Opponents of NE and BUF", "NE", "BUF"},
          {"above TIE's number", {"WAS"}, {"TEN"}, nullptr, "Common Opponents of WAS and TEN",
           "WAS", "TEN"},
          {"HOU and LV", {"HOU"}, {"LV"}, nullptr, "Common Opponents of HOU and LV", "HOU",
           "LV"}},
         {TieTeam}},
    };
    for (const LeagueCases& l : leagues) {
        SCOPED_TRACE(l.league->name);
        // Each league gets its own folder, port and program in place of the fixture's. The host is
        // shared, which is why its requests are cleared before the commands below.
        PoolFolder pool;
        ScriptedPort asked;
        pool.writePlayers({"BOB"}, *l.league);
        pool.writeSchedule({}, *l.league);
        MainProgram p(pool.settingsPath());
        ASSERT_TRUE(p.startUp(asked));
        ASSERT_EQ(&p.pool().schedule.league(), l.league);
        // Turns a team's short name into its number in the league under test, so that the cases
        // need not assume that two leagues number a team alike.
        const auto id = [&](std::string_view text) { return l.league->teamIdExact(text); };
        for (const TeamId t : l.notTeams) {
            TeamsChoice choice;
            choice.team1[t] = true;
            // The second group holds a real team, so the refusal can come only from the number in
            // the first.
            choice.team2[id("BUF")] = true;
            host.requests.clear();
            asked.expectTeams(choice).expectBeep().expectMessage("Invalid team name.",
                                                                 MessageIcon::Stop);
            p.dispatch(cmd::CommonOpponents, asked, host);
            EXPECT_TRUE(host.requests.empty()) << int(t);
        }
        for (const Case& c : l.cases) {
            SCOPED_TRACE(c.pair);
            host.requests.clear();
            TeamsChoice choice;
            for (const std::string_view t : c.first)
                choice.team1[id(t)] = true;
            for (const std::string_view t : c.second)
                choice.team2[id(t)] = true;
            asked.expectTeams(choice);
            if (c.refusal)
                asked.expectBeep().expectMessage(c.refusal, MessageIcon::Stop);
            p.dispatch(cmd::CommonOpponents, asked, host);
            ASSERT_EQ(host.requests.size(), c.refusal ? 0u : 1u);
            // After a refusal there is no request to look at.
            if (c.refusal)
                continue;
            EXPECT_EQ(host.requests[0].title, c.title);
            EXPECT_EQ(host.requests[0].firstTeam, id(c.chosenFirst));
            EXPECT_EQ(host.requests[0].secondTeam, id(c.chosenSecond));
        }
        // No choice at all stands for a cancelled prompt: no window opens and no message is
        // scripted.
        asked.expectTeams(std::nullopt);
        host.requests.clear();
        p.dispatch(cmd::CommonOpponents, asked, host);
        EXPECT_TRUE(host.requests.empty());
        EXPECT_TRUE(asked.done());
        // The port notes the league passed with each prompt. All of them must be the pool's own,
        // including those that ended in a refusal or were cancelled.
        for (const League* askedFor : asked.teamsLeagues())
            EXPECT_EQ(askedFor, l.league);
    }
}

TEST_F(Commands, ResetClearsEveryActiveRecordOnYesOnly) {
    MainProgram& p = start({"AL", "BOB"});
    // Gives the consensus record something to lose, so that the loop below also proves that it is
    // cleared along with the players.
    p.pool().players->find(ConsensusPoolName)->week(3).tiebreaker = 30;
    const Message question{ResetPicksQuestion, MainCaption, MessageIcon::None,
                           MessageButtons::YesNo, Answer::Yes};
    port.expectMessage(question, Answer::No);
    p.dispatch(cmd::ResetPicks, port, host);
    // The 41 comes from the players file as written for the test; after No it must still be there
    // and the flag must be unset.
    EXPECT_EQ(p.pool().players->find("AL")->week(1).tiebreaker, 41);
    EXPECT_FALSE(p.pool().PlayersDirty);

    port.expectMessage(question, Answer::Yes)
        .expectMessage("All picks cleared", MessageIcon::Information);
    p.dispatch(cmd::ResetPicks, port, host);
    // Goes through every record, the consensus one included, and compares weeks 1 to 18 with a
    // freshly made WeekPicks.
    for (std::size_t i = 0; i < p.pool().players->count(); ++i)
        for (int w = 1; w <= 18; ++w)
            EXPECT_EQ(p.pool().players->player(i).week(w), WeekPicks{});
    EXPECT_TRUE(p.pool().PlayersDirty);
    // Covers both runs: one switch on and one off in total, so the run answered No left the cursor
    // alone.
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));
}

TEST_F(Commands, PointSpreadCommandsDoNothingWhileTheFeatureIsOff) {
    MainProgram& p = start({"BOB"});
    ASSERT_FALSE(p.config().pointSpreadOn);
    // While the feature is off, both commands are accepted and return true, but they open nothing
    // and ask for no week.
    for (int id : {cmd::SpreadEntry, cmd::SpreadMethod}) {
        EXPECT_TRUE(p.dispatch(id, port, host));
        EXPECT_TRUE(host.requests.empty()) << id;
    }
    p.dispatch(cmd::PointSpreadSwitch, port, host);
    // Just the entry command asks for a week; the method command opens without one, so a single
    // prompt is scripted for the two requests.
    expectWeek(8, "4");
    p.dispatch(cmd::SpreadEntry, port, host);
    p.dispatch(cmd::SpreadMethod, port, host);
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[0].week, 4);
    EXPECT_TRUE(port.done());
}

TEST_F(Commands, SwitchingTheFeatureWritesAndReadsBackTheMethod) {
    // Written before the start, so the program starts with the feature off while the file already
    // names method 2. Switching on must bring that value in.
    folder.writeFile("VARNOW.INI", "[PointSpread]\nPointSpreadOn=0\nConfig=2\n");
    MainProgram& p = start({"BOB"});
    ASSERT_FALSE(p.config().pointSpreadOn);
    p.dispatch(cmd::PointSpreadSwitch, port, host);
    EXPECT_TRUE(p.config().pointSpreadOn);
    EXPECT_EQ(p.config().spreadMethod, 2); // Both (tie)
    EXPECT_TRUE(p.menus().item(cmd::SpreadMethod)->enabled);

    // Confirming a method writes it to the file at once. The reads use -1 as their default, so a
    // missing key cannot be taken for method 0.
    p.confirmSpreadMethod(0);
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("PointSpread", "Config", -1), 0);
    // Switching off greys the entry item but leaves the stored method as it is.
    p.dispatch(cmd::PointSpreadSwitch, port, host);
    EXPECT_FALSE(p.menus().item(cmd::SpreadEntry)->enabled);
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("PointSpread", "Config", -1), 0);
    // Someone edits the file while the feature is off: switching on takes the file's value.
    SettingsFile(folder.settingsPath()).writeText("PointSpread", "Config", "3");
    p.dispatch(cmd::PointSpreadSwitch, port, host);
    EXPECT_EQ(p.config().spreadMethod, 3);
    // Only exit writes the switch itself.
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("PointSpread", "PointSpreadOn", -1), 0);
    p.shutDown(port);
    // The feature was last switched on, and the file still said 0 until here; shutDown writes the
    // 1.
    EXPECT_EQ(SettingsFile(folder.settingsPath()).readInt("PointSpread", "PointSpreadOn", -1), 1);
}

TEST_F(Commands, HelpCommandsShowTheirTopics) {
    MainProgram& p = start({"BOB"});
    struct Case {
        int id;
        int topic;
    };
    const Case cases[] = {
        {903, 10}, {905, 130}, {906, 120}, {901, HelpContentsTopic}, {902, HelpSearchTopic}};
    // Without a help file every item says so, and the viewer is not counted as used.
    for (const Case c : cases) {
        // The false makes the scripted viewer fail to open. The program then has to show its own
        // message, and helpUsed() must stay false after all five commands.
        port.expectHelp(HelpFile::Main, c.topic, false)
            .expectMessage("Help not found!", MessageIcon::None);
        p.dispatch(c.id, port, host);
    }
    EXPECT_FALSE(p.helpUsed());
    // The same commands again with a viewer that opens; now the use of help is recorded.
    for (const Case c : cases) {
        port.expectHelp(HelpFile::Main, c.topic);
        p.dispatch(c.id, port, host);
    }
    EXPECT_TRUE(p.helpUsed());
    EXPECT_TRUE(port.done());
}

// One session goes through Save As, New and Open in turn, and the pool's path has to follow the
// chosen file each time. The steps build on each other: Open returns to the copy that Save As
// made.
TEST_F(Commands, FileMenuSwitchesThePlayersFile) {
    MainProgram& p = start({"BOB", "JO"});
    const std::string copy = (folder.path() / "COPY.DTW").string();
    const std::string fresh = (folder.path() / "NEW.DTW").string();
    port.expectFile("Save Players File As", copy)
        .expectMessage(SaveAsWarning, MessageIcon::Question, MessageButtons::YesNo, Answer::Yes,
                       Answer::Yes);
    p.dispatch(cmd::SavePlayersFileAs, port, host);
    EXPECT_EQ(p.pool().PlayersFilePath, copy);
    // A header of 16 bytes and three records of 541 make 1639 bytes: BOB, JO and the consensus
    // player. playerCount() leaves the last one out, which is why it gives 2 for this file further
    // down and 0 for the new one.
    EXPECT_EQ(folder.fileSize("COPY.DTW"), 16u + 541u * 3u);

    port.expectFile("Save New Players File As", fresh);
    p.dispatch(cmd::NewPlayersFile, port, host);
    EXPECT_EQ(p.pool().PlayersFilePath, fresh);
    EXPECT_EQ(p.playerCount(), 0);

    port.expectFile("Find Players File", copy);
    p.dispatch(cmd::OpenPlayersFile, port, host);
    EXPECT_EQ(p.pool().PlayersFilePath, copy);
    EXPECT_EQ(p.playerCount(), 2);
    // Up to here no step may have asked to close the window, so the one close counted at the end
    // belongs to the vanished file.
    EXPECT_EQ(host.closes, 0);
    EXPECT_TRUE(host.requests.empty()); // none of them is a later version's feature

    // The chosen file vanished and the user declines a new one: the program ends.
    port.expectFile("Find Players File", (folder.path() / "GONE.DTW").string())
        .expectChoice("PLAYERS_Q", 7)
        .expectMessage("VARNO requires a PLAYERS.DTW file.  Aborting program.",
                       MessageIcon::Information);
    p.dispatch(cmd::OpenPlayersFile, port, host);
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(port.done());
}

// Exit closes the window through the host and counts as handled. The false for an unknown id tells
// the caller that the command is still open.
TEST_F(Commands, ExitClosesTheWindowAndUnknownIdsAreNotOurs) {
    MainProgram& p = start({"BOB"});
    EXPECT_TRUE(p.dispatch(cmd::Exit, port, host));
    EXPECT_EQ(host.closes, 1);
    EXPECT_FALSE(p.dispatch(12345, port, host));
}

} // namespace
} // namespace varno::shell
