// SPDX-License-Identifier: MIT
// What a season's CSV table changes in the pool's schedule, as the preview counts it
// and as OK writes it.
#include <gtest/gtest.h>

#include <functional>

#include "core/season_csv.h"
#include "core/season_import.h"
#include "core/tests/season_2025.h"
#include "core/tests/season_results.h"

namespace varno {
namespace {

SeasonCsv seasonOf(const std::string& csv) {
    SeasonCsvRead read = readSeasonCsv(csv);
    EXPECT_TRUE(read.accepted()) << read.problems.front().text();
    return read.season;
}

std::vector<std::string> linesOf(const std::string& text, const std::vector<std::string>& leftOut) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = text.substr(from, end - from);
        bool kept = true;
        for (const std::string& start : leftOut)
            kept = kept && line.rfind(start, 0) != 0;
        if (kept)
            lines.push_back(line);
    }
    return lines;
}

struct Teams {
    std::string visitor;
    std::string home;
};

class SeasonImport : public ::testing::Test {
protected:
    SeasonImport() : schedule(testing::season1995WithResults()) {}

    // Week 2's games in the short form, as the schedule holds them with `change` applied.
    std::string weekTwo(const std::function<void(std::vector<Teams>&)>& change = {}) {
        std::vector<Teams> games;
        for (int slot = 0; slot < schedule.gamesPerWeek(2); ++slot)
            games.push_back({std::string(teamText(schedule.game(2, slot).visitor())),
                             std::string(teamText(schedule.game(2, slot).home()))});
        if (change)
            change(games);
        std::string csv = std::string(GamesCsvHeader) + "\n";
        for (std::size_t slot = 0; slot < games.size(); ++slot)
            csv += "2," + std::to_string(slot) + "," + games[slot].visitor + "," +
                   games[slot].home + "\n";
        return csv;
    }

    PoolSchedule schedule;
};

// The short form brings teams only: a game whose teams stay keeps its result and spread,
// one that gets other teams loses them, the slots past the week's games and the weeks
// the file does not hold stay as they are.
TEST_F(SeasonImport, TheShortFormKeepsResultsWhereTheTeamsStay) {
    const SeasonCsv season = seasonOf(weekTwo([](std::vector<Teams>& games) {
        std::swap(games[0].visitor, games[0].home);
        games.pop_back();
    }));
    const TeamId visitor = schedule.game(2, 0).visitor();
    schedule.game(2, 0).setWinner(visitor);
    schedule.game(2, 0).setSpread(3.5);
    const std::string before = seasonCsvText(schedule);
    const GameRecord last = schedule.game(2, 14);

    const SeasonChanges changes = seasonChanges(schedule, season, nullptr);
    ASSERT_EQ(changes.weeks.size(), 1u);
    const WeekChange& week = changes.weeks[0];
    EXPECT_EQ(week.week, 2);
    EXPECT_EQ(week.gamesBefore, 15);
    EXPECT_EQ(week.gamesAfter, 14);
    EXPECT_EQ(week.newTeams, std::vector<int>{1});
    // The swapped game's winner is still one of its teams, but the result goes with them.
    EXPECT_EQ(week.results, 1);
    EXPECT_EQ(week.spreads, 1);

    ASSERT_TRUE(applySeason(schedule, season));
    EXPECT_TRUE(schedule.ScheduleDirty);
    EXPECT_EQ(schedule.gamesPerWeek(2), 14);
    const GameRecord& swapped = schedule.game(2, 0);
    EXPECT_EQ(swapped.home(), visitor);
    EXPECT_EQ(filedResult(swapped), GameResult{});
    EXPECT_EQ(swapped.spread(), 0.0);
    EXPECT_EQ(schedule.game(2, 14).visitor(), last.visitor());
    EXPECT_EQ(schedule.game(2, 14).winPoints(), last.winPoints());
    EXPECT_EQ(linesOf(seasonCsvText(schedule), {"2,0,"}), linesOf(before, {"2,0,", "2,14,"}));
}

// A winner stored for teams that leave its slot would still complete the week for the
// standings: it is cleared with them, even when the file names no result.
TEST_F(SeasonImport, AWinnerOfTheOldTeamsGoesWithThem) {
    const int last = schedule.gamesPerWeek(2) - 1;
    schedule.game(2, last).setWinner(schedule.game(2, last).home());
    const SeasonCsv season =
        seasonOf(weekTwo([&](std::vector<Teams>& games) { games[std::size_t(last)] = {}; }));
    ASSERT_TRUE(applySeason(schedule, season));
    EXPECT_EQ(schedule.game(2, last).storedWinnerByte(), NoTeam);
    EXPECT_FALSE(schedule.WeekComplete(2));
}

// Picks stay with their slots: the preview warns of players who already picked a week
// whose games change, and of nobody when only results or spreads come in.
TEST_F(SeasonImport, PlayersWithPicksAreCountedWhereTheGamesChange) {
    PlayerList players;
    players.insert(makeConsensusPlayer());
    for (const char* name : {"ANN", "BOB", "CY"})
        players.insert(std::make_unique<PlayerRecord>(name, true));
    players.find("ANN")->week(2).picks[3] = schedule.game(2, 3).home();
    players.find("BOB")->week(2).picks[0] = schedule.game(2, 0).visitor();
    players.find("CY")->week(3).picks[0] = schedule.game(3, 0).visitor();
    players.find(ConsensusPoolName)->week(2).picks[0] = schedule.game(2, 0).visitor();

    PoolSchedule other = testing::season1995("schedule.csv");
    const SeasonChanges results =
        seasonChanges(other, readSeasonCsv(seasonCsvText(schedule)).season, &players);
    EXPECT_EQ(results.weeks.size(), 17u);
    EXPECT_GT(results.weeks[1].results, 0);
    EXPECT_EQ(results.weeks[1].playersWithPicks, 0);

    const SeasonCsv season = seasonOf(weekTwo([](std::vector<Teams>& games) {
        games[4] = {"NYJ", "MIA"};
    }));
    const SeasonChanges changes = seasonChanges(schedule, season, &players);
    ASSERT_EQ(changes.weeks.size(), 1u);
    EXPECT_EQ(changes.weeks[0].newTeams, std::vector<int>{5});
    EXPECT_EQ(changes.weeks[0].playersWithPicks, 2);
}

} // namespace
} // namespace varno

namespace varno {
namespace {

// An NFL season brings its kickoffs: one the file moves is counted and shown with its old
// and new time, and OK writes it; the games' other values stay.
TEST(NflSeasonImport, AMovedKickoffIsShownAndTaken) {
    PoolSchedule schedule = varno::testing::season2025();
    std::string text = seasonCsvText(schedule);
    const std::string last = "18,15,CAR,TB,,,,,,2026-01-04,13:00";
    text.replace(text.find(last), last.size(), "18,15,CAR,TB,,,,,,2026-01-03,20:15");
    const std::string first = "1,0,DAL,PHI,PHI,20,24,PHI,8.5,2025-09-04,20:20";
    text.replace(text.find(first), first.size(), "1,0,DAL,PHI,PHI,20,24,PHI,8.5,,");
    const SeasonCsvRead read = readSeasonCsv(text, leagueNfl());
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();

    const SeasonChanges changes = seasonChanges(schedule, read.season, nullptr);
    ASSERT_EQ(changes.weeks.size(), 18u);
    const WeekChange& opening = changes.weeks.front();
    const WeekChange& closing = changes.weeks.back();
    EXPECT_EQ(opening.kickoffs, 1);
    EXPECT_EQ(opening.results + opening.spreads, 0);
    EXPECT_FALSE(opening.gamesChange());
    ASSERT_EQ(closing.values.size(), 1u);
    EXPECT_EQ(closing.values[0].value, GameValueChange::Value::Kickoff);
    EXPECT_EQ(closing.values[0].before, "2026-01-04 13:00");
    EXPECT_EQ(closing.values[0].after, "2026-01-03 20:15");
    EXPECT_EQ(opening.values[0].after, "");
    EXPECT_EQ(std::count_if(changes.weeks.begin(), changes.weeks.end(),
                            [](const WeekChange& w) { return w.changes(); }),
              2);

    EXPECT_TRUE(applySeason(schedule, read.season));
    EXPECT_TRUE(schedule.ScheduleDirty);
    EXPECT_EQ(schedule.game(18, 15).kickoff(), (Kickoff{20260103, 2015}));
    EXPECT_EQ(schedule.game(1, 0).kickoff(), Kickoff{});
    EXPECT_EQ(schedule.game(1, 0).winnerValue(), leagueNfl().teamIdExact("PHI"));
    EXPECT_EQ(seasonCsvText(schedule), text);
}

TEST(NflSeasonImport, ASeasonGoesOnlyIntoAPoolOfItsLeague) {
    const PoolSchedule nfl = varno::testing::season2025();
    const PoolSchedule old = varno::testing::season1995WithResults();
    const SeasonCsv nflSeason = readSeasonCsv(seasonCsvText(nfl)).season;
    const SeasonCsv oldSeason = readSeasonCsv(seasonCsvText(old)).season;
    EXPECT_EQ(otherLeagueText(nfl, nflSeason), std::nullopt);
    EXPECT_EQ(otherLeagueText(old, oldSeason), std::nullopt);
    EXPECT_EQ(otherLeagueText(nfl, oldSeason),
              "holds a season of the 1995 league, and this pool is of the NFL (2002 on): a "
              "season goes only into a pool of its league");
    EXPECT_EQ(otherLeagueText(old, nflSeason),
              "holds a season of the NFL (2002 on), and this pool is of the 1995 league: a "
              "season goes only into a pool of its league");
}

} // namespace
} // namespace varno
