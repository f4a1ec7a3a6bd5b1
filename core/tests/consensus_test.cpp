// SPDX-License-Identifier: MIT
// The consensus player's majority picks and average tiebreaker.
#include "core/consensus.h"

#include <gtest/gtest.h>

#include "core/tests/scoring_fixture.h"

namespace varno {
namespace {

using testing::ScoringPool;

// Checks how the consensus player's week is computed from the other players' picks and guesses.
// The fixture fills week 5 with 12 games and adds the consensus player; a test then adds ordinary
// players, runs ComputeConsensus and reads the result from the consensus player's record. Votes
// are cast on slot 0, whose two teams are named here.
constexpr TeamId V = ScoringPool::visitorOf(0);
constexpr TeamId H = ScoringPool::homeOf(0);

class ConsensusWeek : public ::testing::Test {
protected:
    void SetUp() override {
        pool.fillWeek(5, 12, false);
        cons = &pool.add(ConsensusPoolName);
    }
    // One player per entry, each with a pick for slot 0 and a tiebreaker of week 5.
    void players(const std::vector<TeamId>& picks, const std::vector<int>& guesses = {}) {
        // Guesses may be fewer than picks: a player without one gets -1, which stands for no
        // guess.
        for (std::size_t i = 0; i < picks.size(); ++i) {
            PlayerRecord& player = pool.add(std::string("P") + char('A' + i));
            player.week(5).picks[0] = picks[i];
            player.week(5).tiebreaker = std::int16_t(i < guesses.size() ? guesses[i] : -1);
        }
    }

    ScoringPool pool;
    // Points into the pool and is used after more players are added, so a record must keep its
    // address as the pool grows.
    PlayerRecord* cons = nullptr;
};

TEST_F(ConsensusWeek, MajorityPickOrTieOnASplit) {
    const struct {
        const char* what;
        std::vector<TeamId> picks;
        TeamId expected;
        bool unfilled = false;
    } cases[] = {
        {"three visitor, two home", {V, V, H, V, H}, V},
        {"home majority", {H, V, H}, H},
        {"two and two, one without a pick", {V, H, NoTeam, H, V}, TieTeam},
        {"nobody picked", {NoTeam, NoTeam}, TieTeam},
        {"picks of other teams count for neither", {V, 7, 9, 9}, V},
        {"no players besides the consensus", {}, TieTeam},
        // "No pick" is no vote for a slot whose teams are not entered yet.
        {"slot without teams", {NoTeam, NoTeam, NoTeam}, TieTeam, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a pool without the last case's players. SetUp must run again after the
        // assignment, because cons still points to a record of the old pool.
        pool = ScoringPool{};
        SetUp();
        // If this pick counted, the two-and-two split would go to H instead of the tie.
        cons->week(5).picks[0] = H; // its own earlier pick has no vote
        if (c.unfilled)
            pool.schedule.game(5, 0) = GameRecord{};
        players(c.picks);
        ASSERT_TRUE(ComputeConsensus(pool.players, pool.schedule, 5));
        EXPECT_EQ(cons->week(5).picks[0], c.expected);
    }
}

TEST_F(ConsensusWeek, AverageGuessRoundsHalvesUp) {
    const struct {
        // Players with -1 are left out of the sum and the divisor: 40 and 41 make 81 / 2 = 40.5,
        // so 41. If 0 were taken for no guess, {0, 3} would give 3 instead of 1.5 rounded to 2.
        std::vector<int> guesses;
        int expected;
    } cases[] = {
        {{40, 41, -1}, 41}, // 40.5
        {{40, 40, 41}, 40}, // 40.3
        {{0, 3}, 2},        // a guess of 0 counts
        {{-1, -1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        pool = ScoringPool{};
        SetUp();
        // An old value that must be replaced even when nobody guessed and the result is -1.
        cons->week(5).tiebreaker = 99;
        players(std::vector<TeamId>(c.guesses.size(), V), c.guesses);
        ComputeConsensus(pool.players, pool.schedule, 5);
        EXPECT_EQ(cons->week(5).tiebreaker, c.expected);
    }
}

TEST_F(ConsensusWeek, OnlyTheWeeksGamesAndTiebreakerChange) {
    players({V, V, H});
    // Week 5 has games in slots 0 to 11, so what stands in slots 12 and 14 must be left alone.
    cons->week(5).picks[12] = 17;
    cons->week(5).picks[14] = 18;
    cons->week(5).correct = 9;
    cons->week(4).picks[0] = 3;
    ComputeConsensus(pool.players, pool.schedule, 5);

    const WeekPicks& week = cons->week(5);
    EXPECT_EQ(week.picks[0], V);
    for (int slot = 1; slot < 12; ++slot) // nobody picked these
        EXPECT_EQ(week.picks[slot], TieTeam) << "slot " << slot;
    EXPECT_EQ(week.picks[12], 17);
    EXPECT_EQ(week.picks[14], 18);
    EXPECT_EQ(week.correct, 9);
    EXPECT_EQ(cons->week(4).picks[0], 3);
}

TEST_F(ConsensusWeek, WithoutAConsensusPlayerNothingChanges) {
    // This removes the consensus player too, so cons must not be used from here on.
    pool.players.clear();
    players({V, V});
    // A copy, not a reference, so that it can show a change made by the call.
    const WeekPicks before = pool.players.player(0).week(5);
    EXPECT_FALSE(ComputeConsensus(pool.players, pool.schedule, 5));
    EXPECT_EQ(pool.players.count(), 2u);
    EXPECT_EQ(pool.players.player(0).week(5), before);
}

} // namespace
} // namespace varno
