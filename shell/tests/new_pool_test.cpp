// SPDX-License-Identifier: MIT
// A new pool chooses its season: the first start of a folder without a pool asks (or
// takes the command line's season), writes nothing before the answer, and makes the
// schedule and the players file of the chosen season's league.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/players_load.h"
#include "core/schedule.h"
#include "core/settings.h"
#include "dialogs/command_ids.h"
#include "shell/feature_host.h"
#include "shell/main_program.h"
#include "shell/new_pool.h"
#include "shell/pool_league.h"
#include "shell/tests/pool_folder.h"
#include "shell/tests/shipped_seasons.h"
#include "testing/scripted_port.h"

namespace varno::shell {
namespace {

namespace fs = std::filesystem;
using testing::PoolFolder;
using testing::ScriptedPort;

using testing::fileText;
using testing::shippedSeasons;

// Two seasons of the open data's games file, two games each, in the columns a pool needs.
constexpr const char* TwoOpenDataSeasons =
    "season,game_type,week,gameday,gametime,away_team,away_score,home_team,home_score,"
    "spread_line\n"
    "2023,REG,1,2023-09-07,20:20,DET,21,KC,20,6.5\n"
    "2023,REG,1,2023-09-10,13:00,CAR,10,ATL,24,3.5\n"
    "2024,REG,1,2024-09-05,20:20,BAL,20,KC,27,3\n"
    "2024,REG,2,2024-09-12,20:15,BUF,31,MIA,10,-2.5\n";

class NoWindows : public FeatureHost {
public:
    FeatureResult openFeature(const FeatureRequest&) override { return FeatureResult::Done; }
    void setWaitCursor(bool) override {}
    void closeMainWindow() override {}
    void refreshMenus() override {}
};

class NewPoolStart : public ::testing::Test {
protected:
    // The settings file lies outside the pool folder, so the folder's content is the
    // pool's alone.
    MainProgram& program(std::optional<int> season = std::nullopt) {
        program_ = std::make_unique<MainProgram>(settingsPath());
        program_->offerSeasons(shippedSeasons(), season);
        return *program_;
    }
    std::string settingsPath() const { return (settings.path() / "VARNOW.INI").string(); }
    std::vector<std::string> folderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    ScriptedPort& expectQuestion(int answer) {
        return port.expectChoice(SeasonQuestionName, answer);
    }

    PoolFolder settings; // made first: the pool folder below is the working directory
    PoolFolder folder;
    ScriptedPort port;
    std::unique_ptr<MainProgram> program_;
};

TEST_F(NewPoolStart, TheQuestionNamesEachShippedSeasonWithItsLeague) {
    const ChoiceDialog question = seasonQuestion(shippedSeasons(), NoPoolHereText);
    EXPECT_EQ(question.name, SeasonQuestionName);
    EXPECT_EQ(question.caption, MainCaption);
    const std::vector<std::string> lines = {
        NoPoolHereText, WhichSeasonText, "1995: 1995 league, 30 teams, 17 weeks.",
        "2025: NFL (2002 on), 32 teams, 18 weeks.", FromFileLine};
    EXPECT_EQ(question.lines, lines);
    const std::vector<std::pair<int, std::string>> buttons = {
        {1995, "&1995"},
        {2025, "&2025 NFL"},
        {SeasonFromFile, "From a season &file..."},
        {SeasonCancelled, "Cancel"}};
    EXPECT_EQ(question.buttons, buttons);
}

// Cancel, or closing the question, leaves the folder and the settings as they were: not
// even the exit's settings are written.
TEST_F(NewPoolStart, CancelWritesNothing) {
    for (int answer : {SeasonCancelled, SeasonFromFile}) {
        SCOPED_TRACE(answer);
        expectQuestion(answer);
        if (answer == SeasonFromFile) // the file dialog cancelled: asked again
            port.expectFile(SeasonFileDialogTitle, std::nullopt)
                .expectChoice(SeasonQuestionName, SeasonCancelled);
        MainProgram& p = program();
        EXPECT_FALSE(p.startUp(port));
        p.shutDown(port);
        program_.reset(); // its lock goes with it
        EXPECT_EQ(folderFiles(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(settingsPath()));
        EXPECT_TRUE(port.done());
    }
}

// 1995 is the schedule file the program always shipped, byte for byte, with its year in
// a new settings file as before; 2025 is the NFL season with weeks 1-18 (the bytes of the
// medium's NFL2025.DTW) and a players
// file of the NFL league; the status bar shows each one's year and the week prompt offers
// the league's weeks. The command line's season does the same without the question.
TEST_F(NewPoolStart, EachShippedSeasonMakesThePoolOfItsLeague) {
    struct Case {
        int year;
        bool asked;
        const League* league;
        const char* weekText;
        const char* prompt;
    };
    const Case cases[] = {
        {1995, true, &league1995(), "1995 NFL Week 1", "Enter NFL results for what week (1-17)?"},
        {2025, true, &leagueNfl(), "2025 NFL Week 1", "Enter NFL results for what week (1-18)?"},
        {2025, false, &leagueNfl(), "2025 NFL Week 1", "Enter NFL results for what week (1-18)?"},
        {1995, false, &league1995(), "1995 NFL Week 1", "Enter NFL results for what week (1-17)?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.asked ? " asked" : " from the command line"));
        PoolFolder pool; // each case in a folder of its own
        fs::remove(settingsPath());
        if (c.asked)
            expectQuestion(c.year);
        MainProgram& p = program(c.asked ? std::nullopt : std::optional<int>(c.year));
        ASSERT_TRUE(p.startUp(port));
        EXPECT_EQ(&p.pool().schedule.league(), c.league);
        EXPECT_EQ(leagueOfPoolFile("NFLSCHED.DTW"), c.league);
        EXPECT_EQ(leagueOfPoolFile("PLAYERS.DTW"), c.league);
        EXPECT_EQ(p.playerCount(), 0);
        EXPECT_EQ(p.weekText(), c.weekText);
        if (c.year == 1995) {
            EXPECT_EQ(fileText("NFLSCHED.DTW"), fileText(VARNO_SHIPPED_SEASON_1995));
            EXPECT_EQ(fileText(settingsPath()), "[year]\r\nyear=1995\r\n");
        } else {
            // The schedule file the installer's medium carries as NFL2025.DTW.
            EXPECT_EQ(fileText("NFLSCHED.DTW"), fileText(VARNO_SHIPPED_SCHEDULE_2025));
            const PoolSchedule& schedule = p.pool().schedule;
            EXPECT_EQ(schedule.season(), 2025);
            for (int week = 1; week <= 18; ++week)
                EXPECT_GE(schedule.gamesPerWeek(week), 13) << week;
            EXPECT_EQ(schedule.gamesPerWeek(1), 16);
            EXPECT_FALSE(fs::exists(settingsPath()));
        }
        // The results prompt runs to the league's last week and takes it.
        port.expectWeek(c.prompt, std::to_string(c.league->weeksOffered));
        NoWindows host;
        p.dispatch(cmd::Results, port, host);
        EXPECT_EQ(p.pool().CurrentWeek, c.league->weeksOffered);
        p.shutDown(port);
        EXPECT_TRUE(port.done());
    }
}

// "From a season file": an open data file asks which of its seasons, a 1995 CSV of VARNO's
// own needs no year; a file that is refused is told and the question comes back.
TEST_F(NewPoolStart, ASeasonFileMakesThePoolOfItsSeason) {
    folder.writeFile("two.csv", TwoOpenDataSeasons);
    folder.writeFile("bad.csv", "week,slot,visitor,home\n1,0,XXX,DAL\n");
    // VARNO's own table of an NFL season names no year: it is asked for.
    folder.writeFile("nfl.csv", "week,slot,visitor,home,kickoff_date,kickoff_time\n"
                                "1,0,DAL,PHI,2024-09-05,20:20\n1,1,KC,LV,,\n1,2,BUF,NE,,\n");
    std::ifstream csv1995(fs::path(VARNO_SOURCE_DIR) / "data/nfl1995/schedule.csv");
    ASSERT_TRUE(csv1995);
    folder.writeFile("1995.csv", std::string(std::istreambuf_iterator<char>(csv1995), {}));
    struct Case {
        const char* file;
        std::optional<std::string> typedYear; // the answer to "which season", if asked
        const League* league;
        int season;
        int weekOneGames;
        const char* notAYear = nullptr; // typed first where a year is asked, and refused
    };
    const Case cases[] = {
        {"two.csv", "2023", &leagueNfl(), 2023, 2},
        {"nfl.csv", "2024", &leagueNfl(), 2024, 3, ""},
        {"nfl.csv", "2024", &leagueNfl(), 2024, 3, "25"},
        {"two.csv", std::nullopt, nullptr, 0, 0}, // which season: Cancel
        {"1995.csv", std::nullopt, &league1995(), 1995, 15},
        {"nfl.csv", "2024", &leagueNfl(), 2024, 3},
        {"bad.csv", std::nullopt, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove("NFLSCHED.DTW");
        fs::remove("PLAYERS.DTW");
        const std::string path = (folder.path() / c.file).string();
        expectQuestion(SeasonFromFile).expectFile(SeasonFileDialogTitle, path);
        if (std::string(c.file) == "two.csv")
            port.expectText("Which season of the file (2023, 2024)?", c.typedYear);
        if (std::string(c.file) == "nfl.csv") {
            constexpr const char* prompt = "Which season's games does the file hold (year)?";
            if (c.notAYear)
                port.expectText(prompt, std::string(c.notAYear))
                    .expectBeep()
                    .expectMessage(NotAYearText, MessageIcon::Exclamation);
            port.expectText(prompt, c.typedYear);
        }
        if (std::string(c.file) == "bad.csv")
            port.expectBeep().expectMessage(path + SeasonRefusedText + "\nline 2: unknown team XXX",
                                            MessageIcon::Stop);
        if (!c.league) // back at the question
            expectQuestion(SeasonCancelled);
        MainProgram& p = program();
        ASSERT_EQ(p.startUp(port), c.league != nullptr);
        if (c.league) {
            EXPECT_EQ(&p.pool().schedule.league(), c.league);
            EXPECT_EQ(leagueOfPoolFile("PLAYERS.DTW"), c.league);
            EXPECT_EQ(p.pool().schedule.season(), c.season);
            EXPECT_EQ(p.pool().schedule.gamesPerWeek(1), c.weekOneGames);
            // The shipped schedule is made of that very file.
            if (c.league == &league1995()) {
                EXPECT_EQ(fileText("NFLSCHED.DTW"), fileText(VARNO_SHIPPED_SEASON_1995));
            }
        } else {
            EXPECT_FALSE(fs::exists("NFLSCHED.DTW"));
            EXPECT_FALSE(fs::exists("PLAYERS.DTW"));
        }
        p.shutDown(port);
        program_.reset();
        EXPECT_TRUE(port.done());
    }
}

// Only a folder without either file is new. A schedule without a players file, or a
// players file without a schedule, takes the questions it always took, and the command
// line's season does not replace a pool that is there.
TEST_F(NewPoolStart, AFolderWithAPoolFileIsNoNewPool) {
    folder.writeSchedule();
    port.expectChoice("PLAYERS_Q", PlayersQuestionYes);
    MainProgram& p = program(2025);
    ASSERT_TRUE(p.startUp(port));
    EXPECT_EQ(&p.pool().schedule.league(), &league1995());
    EXPECT_EQ(leagueOfPoolFile("NFLSCHED.DTW"), &league1995());
    p.shutDown(port);
    program_.reset();

    fs::remove("NFLSCHED.DTW");
    port.expectBeep().expectMessage("NFLSCHED.DTW file not found!\nCreate new one?",
                                    MessageIcon::Question, MessageButtons::YesNo, Answer::Yes,
                                    Answer::Yes);
    MainProgram& again = program();
    ASSERT_TRUE(again.startUp(port));
    EXPECT_EQ(leagueOfPoolFile("NFLSCHED.DTW"), &league1995());
    again.shutDown(port);
    program_.reset();

    // The players file of an NFL pool without its schedule: the new empty schedule is of
    // the players' league, and the players load as they are.
    PoolFolder nfl;
    program(2025).startUp(port);
    program_.reset();
    fs::remove("NFLSCHED.DTW");
    port.expectBeep().expectMessage("NFLSCHED.DTW file not found!\nCreate new one?",
                                    MessageIcon::Question, MessageButtons::YesNo, Answer::Yes,
                                    Answer::Yes);
    MainProgram& nflAgain = program();
    ASSERT_TRUE(nflAgain.startUp(port));
    EXPECT_EQ(&nflAgain.pool().schedule.league(), &leagueNfl());
    EXPECT_EQ(leagueOfPoolFile("NFLSCHED.DTW"), &leagueNfl());
    EXPECT_EQ(nflAgain.playerCount(), 0);
    EXPECT_TRUE(port.done());
}

} // namespace
} // namespace varno::shell
