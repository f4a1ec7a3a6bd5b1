// SPDX-License-Identifier: MIT
// Credit per game under the four point-spread methods, and which slots a week writes.
#include "core/pool_winners.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

// Builds game records by hand and checks which team is credited for them, first one game at a
// time, then across a week. The single-game tests run one shared table of cases with point spreads
// on and off. The week tests start from a schedule full of identical games and fill the result
// slots with a marker first, so that a slot written without need shows up.
constexpr TeamId Vis = 5;   // CHI
constexpr TeamId Home = 11; // GB

// winPoints belong to the winning team, whichever side it played on: Home with 24 and 21 means the
// home team scored 24. The winner is passed on as given, which lets a case store a byte such as
// 40.
GameRecord makeGame(double spread, TeamId winner, int winPoints, int losePoints) {
    GameRecord game;
    game.setVisitor(Vis);
    game.setHome(Home);
    game.setWinner(winner);
    game.setSpread(spread);
    game.setWinPoints(std::int16_t(winPoints));
    game.setLosePoints(std::int16_t(losePoints));
    return game;
}

struct CreditCase {
    const char* what;
    double spread;
    TeamId winner;
    int winPoints;
    int losePoints;
    TeamId expected[4]; // Underdog, Favorite, Both, Info only
};

// A spread up to 100 favours the visitor by that much; above 100 it favours the home team by the
// rest, so 103.5 is home by 3.5. Home winning 24-21 then falls half a point short: three methods
// credit Vis, and Info only keeps Home. At 103.0 the margin equals the spread, a push, and the
// methods part: underdog, favourite, tie, actual winner.
const CreditCase creditCases[] = {
    {"visitor favoured by 3 wins by 3", 3.0, Vis, 24, 21, {Home, Vis, TieTeam, Vis}},
    {"home favoured by 3 wins by 3", 103.0, Home, 24, 21, {Vis, Home, TieTeam, Home}},
    {"home favoured by 3.5 wins by 3", 103.5, Home, 24, 21, {Vis, Vis, Vis, Home}},
    {"favourite covers", 103.0, Home, 28, 21, {Home, Home, Home, Home}},
    {"underdog wins outright by the spread", 3.0, Home, 24, 21, {Home, Home, Home, Home}},
    {"tie against a spread", 7.0, TieTeam, 17, 17, {Home, Home, Home, TieTeam}},
    {"tie without a spread", 0.0, TieTeam, 17, 17, {TieTeam, TieTeam, TieTeam, TieTeam}},
    {"no spread, visitor wins", 0.0, Vis, 10, 3, {Vis, Vis, Vis, Vis}},
    {"no result yet", 3.0, NoTeam, 24, 21, {NoTeam, NoTeam, NoTeam, NoTeam}},
    {"damaged winner byte reads as no result", 3.0, 40, 24, 21, {NoTeam, NoTeam, NoTeam, NoTeam}},
    // 100.0 is the visitor favoured by 100, never the home team by 0.
    {"stored 100.0, visitor wins by 40", 100.0, Vis, 50, 10, {Home, Home, Home, Vis}},
    {"stored 100.5, home wins by 1", 100.5, Home, 11, 10, {Home, Home, Home, Home}},
    {"favourite by 10 wins 30-20", 10.0, Vis, 30, 20, {Home, Vis, TieTeam, Vis}},
};

TEST(CreditedTeam, EachMethodWithTheFeatureOn) {
    const SpreadMethod methods[] = {SpreadMethod::Underdog, SpreadMethod::Favorite,
                                    SpreadMethod::Both, SpreadMethod::InfoOnly};
    for (const CreditCase& c : creditCases) {
        const GameRecord game = makeGame(c.spread, c.winner, c.winPoints, c.losePoints);
        // m picks both the method and its expected column, so methods[] and CreditCase::expected
        // must keep the same order.
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(m));
            EXPECT_EQ(creditedTeam(game, true, methods[m]), c.expected[m]);
        }
    }
}

TEST(CreditedTeam, FeatureOffGivesTheWinnerField) {
    for (const CreditCase& c : creditCases) {
        SCOPED_TRACE(c.what);
        const GameRecord game = makeGame(c.spread, c.winner, c.winPoints, c.losePoints);
        // Compared with winnerValue() and not with c.winner, since the row that stores 40 is to
        // read back as no result.
        EXPECT_EQ(creditedTeam(game, false, SpreadMethod::Both), game.winnerValue());
    }
}

TEST(CreditedTeam, MethodOutsideTheFourScoresAsFavorite) {
    // On a push, Vis rules out Underdog, which would credit Home, and Both, which would give
    // TieTeam.
    const GameRecord push = makeGame(3.0, Vis, 24, 21);
    EXPECT_EQ(creditedTeam(push, true, static_cast<SpreadMethod>(7)), Vis);
    EXPECT_EQ(creditedTeam(push, true, static_cast<SpreadMethod>(-1)), Vis);

    const struct {
        int stored;
        SpreadMethod method;
    } stored[] = {{0, SpreadMethod::Underdog}, {1, SpreadMethod::Favorite},
                  {2, SpreadMethod::Both},     {3, SpreadMethod::InfoOnly},
                  {4, SpreadMethod::Favorite}, {-1, SpreadMethod::Favorite}};
    for (const auto& s : stored) {
        SCOPED_TRACE(s.stored);
        EXPECT_EQ(spreadMethodFromStored(s.stored), s.method);
        PoolConfig config;
        config.pointSpreadOn = true;
        config.spreadMethod = s.stored;
        EXPECT_EQ(ScoringRules::fromConfig(config).method, s.method);
    }
}

class PoolWinnersWeek : public ::testing::Test {
protected:
    // Every game of week 3 is a push: visitor favoured by 3 and winning 24-21.
    void SetUp() override {
        // Slots past the week's count get a game too, so if they stay unwritten it is the count
        // that stopped the scoring, not an empty record.
        for (int slot = 0; slot < SlotsPerWeek; ++slot)
            schedule.game(3, slot) = makeGame(3.0, Vis, 24, 21);
    }
    PoolSchedule schedule;
};

TEST_F(PoolWinnersWeek, WritesOnlyTheWeeksGames) {
    schedule.setGamesPerWeek(3, 13);
    PoolWinnerSlots slots;
    slots.fill(99);
    PoolWinners(schedule, 3, ScoringRules{true, SpreadMethod::Both}, slots);
    for (int slot = 0; slot < SlotsPerWeek; ++slot)
        EXPECT_EQ(slots[slot], slot < 13 ? TieTeam : 99) << "slot " << slot;

    // With the feature off the method is ignored: slot 12, the last of 13, gets the winner
    // although Both would make this push a tie. Slot 13 shows what the returned array holds where
    // no game was scored.
    const PoolWinnerSlots fresh = PoolWinners(schedule, 3, false, SpreadMethod::Both);
    EXPECT_EQ(fresh[12], Vis);
    EXPECT_EQ(fresh[13], NoTeam);
}

TEST_F(PoolWinnersWeek, WeekWithoutGamesOrTooManyGames) {
    schedule.setGamesPerWeek(3, 0);
    PoolWinnerSlots slots;
    slots.fill(99);
    PoolWinners(schedule, 3, ScoringRules{true, SpreadMethod::Underdog}, slots);
    for (TeamId slot : slots)
        EXPECT_EQ(slot, 99);

    // A damaged file may claim more games than a week holds: only its 15 slots count.
    schedule.setGamesPerWeek(3, 200);
    EXPECT_EQ(scoredGames(schedule, 3), SlotsPerWeek);
    const PoolWinnerSlots all = PoolWinners(schedule, 3, true, SpreadMethod::Underdog);
    for (std::size_t slot = 0; slot < all.size(); ++slot)
        EXPECT_EQ(all[slot], slot < std::size_t(SlotsPerWeek) ? Home : NoTeam) << slot;
}

} // namespace
} // namespace varno
