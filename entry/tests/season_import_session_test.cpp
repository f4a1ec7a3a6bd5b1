// SPDX-License-Identifier: MIT
// File > Import Season... without its dialog: the file dialog, the refused lines, the
// preview and what OK changes.
#include <gtest/gtest.h>

#include <fstream>

#include "core/format_text.h"
#include "core/season_csv.h"
#include "core/tests/scratch_dir.h"
#include "core/tests/season_2025.h"
#include "core/tests/season_results.h"
#include "entry/season_import_session.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

// Runs the season import from file to schedule: a session reads a season file, heading(), lines()
// and refused() tell what was found, and confirm() then changes the pool. A refused file, or one
// without differences, leaves the schedule and its dirty flag as they were. bytesOf serves these
// comparisons by writing a schedule into a memory device, so two schedules count as equal when
// their stored bytes are. One fixture works on a pool of the 1995 league, the other on an NFL
// pool.
std::vector<std::uint8_t> bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

class SeasonImportSessionTest : public ::testing::Test {
protected:
    SeasonImportSessionTest() : dir("season-import") {
        pool.schedule = varno::testing::season1995("schedule.csv");
        pool.players = std::make_unique<PlayerList>();
        pool.players->insert(makeConsensusPlayer());
        pool.players->insert(std::make_unique<PlayerRecord>("ANN", true));
        // One pick in week 2 is enough for the preview's caution, which counts 1 player although
        // the list holds two.
        pool.players->find("ANN")->week(2).picks[0] = pool.schedule.game(2, 0).home();
    }
    std::string write(const std::string& text) {
        const std::string path = (dir.path() / "SEASON.CSV").string();
        // The stream is a temporary and closes at the end of this statement, so the text is
        // complete on disk before the path is returned. Binary mode keeps the line ends as given.
        // The name is fixed, so a later call replaces the file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Week 2's games as the pool holds them, in the long form, `change` applied to the
    // field lists of its lines.
    std::string weekTwo(const std::function<void(std::vector<std::vector<std::string>>&)>& change) {
        std::vector<std::vector<std::string>> lines;
        for (int slot = 0; slot < pool.schedule.gamesPerWeek(2); ++slot) {
            const GameRecord& game = pool.schedule.game(2, slot);
            // The nine fields are week, 0-based slot, visitor, home, winner, visitor's score, home
            // score, favourite and spread. The last five start empty, for `change` to fill.
            lines.push_back({"2", std::to_string(slot), std::string(teamText(game.visitor())),
                             std::string(teamText(game.home())), "", "", "", "", ""});
        }
        change(lines);
        std::string csv = std::string(SeasonCsvHeader) + "\n";
        for (const auto& fields : lines) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                csv += fields[i] + (i + 1 < fields.size() ? "," : "\n");
        }
        return csv;
    }

    varno::testing::ScratchDir dir;
    Pool pool;
    varno::testing::ScriptedPort port;
};

TEST_F(SeasonImportSessionTest, TheFileDialogAsksForAnExistingSeasonFile) {
    SeasonImportSession session(pool, port);
    // No path stands for Cancel, on which chooseFile returns false.
    port.expectFile("Import Season", std::nullopt);
    EXPECT_FALSE(session.chooseFile());
    ASSERT_EQ(port.fileDialogs().size(), 1u);
    const FileDialog& dialog = port.fileDialogs()[0];
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Open);
    EXPECT_TRUE(dialog.fileMustExist);
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].description, "Season files (*.csv)");
    EXPECT_EQ(dialog.filters[0].pattern, "*.csv");
    EXPECT_EQ(dialog.filters[1].pattern, "*.*");
}

// Every refused line is listed, and neither OK nor anything else changes the schedule.
TEST_F(SeasonImportSessionTest, ARefusedFileListsEveryLineAndChangesNothing) {
    pool.schedule.game(2, 0).setWinPoints(-1);
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    const std::string path = write(weekTwo([](auto& lines) {
        lines[1][2] = "XYZ";
        lines[2][0] = "18";
        lines[4][1] = "3";
        lines[5][5] = "21";
        lines[5][6] = "14";
    }));
    port.expectFile("Import Season", path);
    SeasonImportSession session(pool, port);
    ASSERT_TRUE(session.chooseFile());
    EXPECT_TRUE(session.refused());
    EXPECT_EQ(session.path(), path);
    EXPECT_EQ(session.heading(), ImportRefusedHeading);
    const std::vector<std::string> expected = {
        "line 3: unknown team XYZ", "line 4: week 18 outside 1..17",
        "line 5: week 2 has no game in slots 2, 4", "line 6: week 2 slot 3 already given on line 5",
        "line 7: scores without a winner"};
    EXPECT_EQ(session.lines(), expected);
    session.confirm();
    EXPECT_EQ(bytesOf(pool.schedule), before);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // A session can read again, and the new outcome replaces the earlier lines.
    session.read((dir.path() / "MISSING.CSV").string());
    EXPECT_TRUE(session.refused());
    EXPECT_EQ(session.lines(), std::vector<std::string>{"The file cannot be read (No such file)."});
}

// The preview says what OK does, week by week, and warns where players have picked a
// week whose games change.
TEST_F(SeasonImportSessionTest, ThePreviewTellsWhatOkChanges) {
    // Slot 0 gets a 21-14 result, slot 2 another visitor, slot 4 its home team as favourite by
    // 3.5. Dropping the last entry leaves slots 0 to 13 without a gap, so it reads as a shorter
    // week and not as a missing game.
    const std::string path = write(weekTwo([](auto& lines) {
        lines[0][4] = lines[0][2];
        lines[0][5] = "21";
        lines[0][6] = "14";
        lines[2][2] = "NYJ";
        lines[4][7] = lines[4][3];
        lines[4][8] = "3.5";
        lines.pop_back();
    }));
    SeasonImportSession session(pool, port);
    session.read(path);
    ASSERT_FALSE(session.refused()) << session.lines().front();
    EXPECT_EQ(session.heading(), ImportPreviewHeading);
    // \xBD is the half sign as a single Latin-1 byte. A hex escape runs on over following hex
    // digits, so the space after it is needed: an "e" directly behind it would become part of the
    // number.
    const std::vector<std::string> expected = {
        "14 games of week 2, with their results and point spreads.",
        "Week 2: 14 games instead of 15, other teams in game 3, 1 result, 1 point spread",
        "      Caution: 1 player has picks for week 2; each pick stays in its game slot.",
        "      week 2, PHI at AZ: result 21-14 entered",
        "      week 2, DEN at DAL: spread DAL by 3\xBD entered",
        "Weeks 1, 3-17 are not in the file and stay as they are."};
    EXPECT_EQ(session.lines(), expected);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // The reference is taken before confirm and read after it, so the import has to change the
    // record in place.
    const GameRecord& first = pool.schedule.game(2, 0);
    session.confirm();
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(pool.schedule.gamesPerWeek(2), 14);
    EXPECT_EQ(first.winnerValue(), first.visitor());
    EXPECT_EQ(first.winPoints(), 21);
    EXPECT_EQ(pool.schedule.game(2, 2).visitor(), teamIdExact("NYJ"));
    // A spread in favour of the home team is held as 100 plus the points, so DAL by 3.5 is 103.5.
    EXPECT_EQ(pool.schedule.game(2, 4).spread(), 103.5);
}

// Each result and spread the file changes is named with its game, its old and its new
// value: an edited score and a removed result no longer read alike.
TEST_F(SeasonImportSessionTest, ThePreviewNamesEachChangedResultAndSpread) {
    // Week 2's first game, PHI at AZ, stands 20-23 with AZ favoured by 3; the file
    // repeats that unless a case changes it.
    GameRecord& stored = pool.schedule.game(2, 0);
    // The pool keeps winning and losing points, the file and the preview visitor's and home score.
    // AZ at home winning 23 to 20 therefore reads 20-23.
    stored.setWinner(stored.home());
    stored.setWinPoints(23);
    stored.setLosePoints(20);
    stored.setSpread(103.0);
    using Lines = std::vector<std::vector<std::string>>;
    // Each case alters a file that otherwise repeats the stored game and gives the lines the
    // preview must then name. When the teams are swapped, winner, scores and favourite move along
    // with them, so nothing is named. confirm is not called, so the pool stays the same from case
    // to case.
    const struct {
        const char* what;
        std::function<void(Lines&)> change;
        std::vector<std::string> named;
    } cases[] = {
        {"an edited score",
         [](Lines& l) { l[0][6] = "27"; },
         {"      week 2, PHI at AZ: 20-23 -> 20-27"}},
        {"a removed result",
         [](Lines& l) { l[0][4] = l[0][5] = l[0][6] = ""; },
         {"      week 2, PHI at AZ: result 20-23 removed"}},
        {"a tie and a winner without scores entered",
         [](Lines& l) {
             // The tie needs its scores to be told, 17-17; a winner without scores is accepted too
             // and reads as a win of that team.
             l[1] = {"2", "1", "CAR", "BUF", "TIE", "17", "17", "", ""};
             l[2][4] = l[2][3];
         },
         {"      week 2, CAR at BUF: result 17-17 entered",
          "      week 2, JAX at CIN: result CIN win entered"}},
        {"a spread given to the other team",
         [](Lines& l) {
             // Old and new spread both name their team, since 3 and 3.5 alone would not show that
             // the favourite changed.
             l[0][7] = "PHI";
             l[0][8] = "3.5";
         },
         {"      week 2, PHI at AZ: spread AZ by 3 -> PHI by 3\xBD"}},
        {"teams swapped with their result and favourite",
         [](Lines& l) { l[0] = {"2", "0", "AZ", "PHI", "AZ", "23", "20", "AZ", "3.0"}; },
         {}},
        {"a removed spread",
         [](Lines& l) { l[0][7] = l[0][8] = ""; },
         {"      week 2, PHI at AZ: spread AZ by 3 removed"}},
        {"a half point alone",
         [](Lines& l) {
             // Half a point is written as the half sign alone, without a 0 before it.
             l[3][7] = "TAB";
             l[3][8] = "0.5";
         },
         {"      week 2, TAB at CLE: spread TAB by \xBD entered"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(weekTwo([&](Lines& lines) {
            // These fields repeat the stored result and spread. They have to be set before the
            // case's own change, or they would overwrite it.
            lines[0][4] = "AZ";
            lines[0][5] = "20";
            lines[0][6] = "23";
            lines[0][7] = "AZ";
            lines[0][8] = "3.0";
            c.change(lines);
        }));
        SeasonImportSession session(pool, port);
        session.read(path);
        ASSERT_FALSE(session.refused()) << session.lines().front();
        std::vector<std::string> named;
        // rfind with position 0 asks whether the line starts with the text. The indented small
        // "week" picks the named changes and passes over the week headings and the caution.
        for (const std::string& line : session.lines())
            if (line.rfind("      week ", 0) == 0)
                named.push_back(line);
        EXPECT_EQ(named, c.named);
    }
}

TEST_F(SeasonImportSessionTest, TheScheduleItsOwnFileDescribesHasNothingToChange) {
    const PoolSchedule season = varno::testing::season1995WithResults();
    std::string text = seasonCsvText(season);
    // The pool gets its own load of the season from which the text was made, so the text has to
    // carry teams, results and spreads in full for no difference to appear.
    pool.schedule = varno::testing::season1995WithResults();
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    SeasonImportSession session(pool, port);
    session.read(write(text));
    EXPECT_EQ(session.heading(), ImportNoChangeHeading);
    // One line sums up the file and one follows for each of the 17 weeks, so index 17 is week 17.
    ASSERT_EQ(session.lines().size(), 18u);
    EXPECT_EQ(session.lines()[0], "240 games of weeks 1-17, with their results and point spreads.");
    EXPECT_EQ(session.lines()[17], "Week 17: no change");
    session.confirm();
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(bytesOf(pool.schedule), before);

    port.expectHelp(HelpFile::Main, 203);
    EXPECT_TRUE(session.help());
}

} // namespace
} // namespace varno::entry

namespace varno::entry {
namespace {

// The open NFL data's header, cut to the columns a pool needs, and one of its rows.
const std::string OpenDataHeader =
    "game_id,season,game_type,week,gameday,gametime,away_team,away_score,home_team,"
    "home_score,spread_line\n";

// The row matches the header's 11 fields: week 1, a kickoff on 7 September at 13:00, and empty
// scores and spread.
std::string openDataRow(int season, const char* type, const char* away, const char* home) {
    return formatText("x,%d,%s,1,%d-09-07,13:00,%s,,%s,,\n", season, type, season, away, home);
}

class NflSeasonImport : public ::testing::Test {
protected:
    // The schedule carries the league with which the import compares the file, so the pool needs
    // an NFL schedule before a session reads.
    NflSeasonImport() : dir("nfl-season-import") { pool.schedule = PoolSchedule(leagueNfl()); }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (dir.path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    varno::testing::ScratchDir dir;
    Pool pool;
    varno::testing::ScriptedPort port;
};

// The shipped open-data file goes into a new NFL pool in one step: every game of the
// regular season in kickoff order with each score, spread and kickoff it has. Exported
// and imported again, it changes nothing.
TEST_F(NflSeasonImport, TheShipped2025SeasonImportsExportsAndImportsAgainUnchanged) {
    const std::string path = varno::testing::openDataGamesPath2025();
    port.expectFile("Import Season", path);
    SeasonImportSession session(pool, port);
    ASSERT_TRUE(session.chooseFile());
    ASSERT_FALSE(session.refused()) << session.lines().front();
    EXPECT_EQ(session.heading(), ImportPreviewHeading);
    ASSERT_GE(session.lines().size(), 3u);
    EXPECT_EQ(session.lines()[0], "The regular season 2025 of the open NFL data:");
    EXPECT_EQ(session.lines()[1],
              "272 games of weeks 1-18, with their results, point spreads and kickoffs.");
    EXPECT_EQ(session.lines()[2],
              "Week 1: other teams in games 1-16, 16 results, 16 point spreads, 16 kickoffs");
    session.confirm();
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    EXPECT_TRUE(port.done());

    // A second read of the same data, apart from the session, gives the values against which the
    // pool is checked game by game.
    const SeasonCsvRead file = readOpenDataSeason(varno::testing::openDataGames2025(), 2025);
    ASSERT_TRUE(file.accepted());
    for (int week = 1; week <= 18; ++week)
        EXPECT_EQ(pool.schedule.gamesPerWeek(week), file.season.gamesPerWeek[week - 1]);
    int scored = 0, spreads = 0;
    for (const CsvGame& game : file.season.games) {
        const GameRecord& held = pool.schedule.game(game.week, game.slot);
        SCOPED_TRACE(game.line);
        EXPECT_EQ(held.visitor(), game.visitor);
        EXPECT_EQ(held.home(), game.home);
        // filedResult brings the stored winner and points into the file's form, so that the two
        // can be compared.
        EXPECT_EQ(filedResult(held), game.result);
        EXPECT_EQ(held.spread(), game.spread);
        EXPECT_EQ(held.kickoff(), game.kickoff);
        // A game counts as scored once it has a winner, ties included, and as having a spread when
        // that is not 0.0. Of the 272 games, 207 and 224 do.
        scored += held.winnerValue() != NoTeam ? 1 : 0;
        spreads += held.spread() != 0.0 ? 1 : 0;
    }
    EXPECT_EQ(scored, 207);
    EXPECT_EQ(spreads, 224);
    EXPECT_EQ(bytesOf(pool.schedule), bytesOf(varno::testing::season2025()));

    // The first confirm raised the flag. Lowering it here makes the last check speak of the second
    // import alone.
    pool.schedule.ScheduleDirty = false;
    const std::vector<std::uint8_t> imported = bytesOf(pool.schedule);
    std::string whyNot;
    const std::string exported = (dir.path() / "SEASON2025.CSV").string();
    ASSERT_TRUE(saveSeasonCsv(pool.schedule, exported, whyNot)) << whyNot;
    SeasonImportSession again(pool, port);
    ASSERT_TRUE(again.read(exported));
    ASSERT_FALSE(again.refused()) << again.lines().front();
    EXPECT_EQ(pool.schedule.season(), 2025);
    EXPECT_EQ(again.heading(), ImportNoChangeHeading);
    // The exported file is in the program's own form, so no line about the open NFL data comes
    // first and the count of games moves up to index 0.
    EXPECT_EQ(again.lines()[0],
              "272 games of weeks 1-18, with their results, point spreads and kickoffs.");
    again.confirm();
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
    EXPECT_EQ(bytesOf(pool.schedule), imported);
}

// Of a file holding several seasons the user names one; a season the file does not hold
// is told and asked again, Cancel ends the import.
TEST_F(NflSeasonImport, OfSeveralSeasonsTheUserChoosesOne) {
    // 2025 has just a WC row, and the import takes the regular season, so the question offers 2023
    // and 2024.
    const std::string path =
        write("games.csv", OpenDataHeader + openDataRow(2023, "REG", "KC", "LV") +
                               openDataRow(2024, "REG", "LAR", "SF") +
                               openDataRow(2025, "WC", "BUF", "JAX"));
    // The port answers in the order scripted: 2022 is not in the file, so after the beep and the
    // message the same question comes again and gets 2024.
    port.expectText("Which season of the file (2023, 2024)?", "2022");
    port.expectBeep();
    port.expectMessage("The file holds no season 2022.", MessageIcon::Exclamation);
    port.expectText("Which season of the file (2023, 2024)?", "2024");
    SeasonImportSession session(pool, port);
    ASSERT_TRUE(session.read(path));
    ASSERT_EQ(port.textRequests().size(), 2u);
    EXPECT_EQ(port.textRequests()[0].initialText, "2024");
    EXPECT_TRUE(port.textRequests()[0].digitsOnly);
    ASSERT_FALSE(session.refused()) << session.lines().front();
    EXPECT_EQ(session.lines()[0], "The regular season 2024 of the open NFL data:");
    EXPECT_EQ(session.lines()[2], "Season: 2024 instead of 2025");
    session.confirm();
    EXPECT_EQ(pool.schedule.season(), 2024);
    // The data writes LAR where the league's own abbreviation is LA, so the team has to be
    // translated on reading.
    EXPECT_EQ(pool.schedule.game(1, 0).visitor(), leagueNfl().teamIdExact("LA"));
    EXPECT_EQ(pool.schedule.gamesPerWeek(1), 1);

    // Cancel at the season question ends like Cancel in the file dialog: chooseFile returns false
    // and the schedule keeps its bytes.
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    port.expectFile("Import Season", path);
    port.expectText("Which season of the file (2023, 2024)?", std::nullopt);
    SeasonImportSession cancelled(pool, port);
    EXPECT_FALSE(cancelled.chooseFile());
    EXPECT_EQ(bytesOf(pool.schedule), before);
    EXPECT_TRUE(port.done());
}

// A season of the 1995 league goes into no NFL pool, nor the reverse; nothing changes.
TEST_F(NflSeasonImport, ASeasonOfTheOtherLeagueIsRefused) {
    const std::string old =
        write("SEASON1995.CSV", seasonCsvText(varno::testing::season1995("schedule.csv")));
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    SeasonImportSession session(pool, port);
    // read returns true although the file is refused, so its result does not tell whether confirm
    // will change something; refused() does.
    ASSERT_TRUE(session.read(old));
    EXPECT_TRUE(session.refused());
    EXPECT_EQ(session.lines(),
              std::vector<std::string>{
                  "The file holds a season of the 1995 league, and this pool is of the NFL "
                  "(2002 on): a season goes only into a pool of its league."});
    session.confirm();
    EXPECT_EQ(bytesOf(pool.schedule), before);

    // Replacing the schedule makes this a pool of the 1995 league, to try the other direction.
    pool.schedule = varno::testing::season1995("schedule.csv");
    SeasonImportSession into1995(pool, port);
    ASSERT_TRUE(into1995.read(varno::testing::openDataGamesPath2025()));
    EXPECT_TRUE(into1995.refused());
    EXPECT_EQ(into1995.lines(),
              std::vector<std::string>{
                  "The file holds a season of the NFL (2002 on), and this pool is of the 1995 "
                  "league: a season goes only into a pool of its league."});
}

} // namespace
} // namespace varno::entry
