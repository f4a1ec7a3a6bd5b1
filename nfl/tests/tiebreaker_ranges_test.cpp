// SPDX-License-Identifier: MIT
// The Monday totals that make each leader win: the lines as shown, and a search over
// every total that they must agree with.
#include "nfl/tiebreaker_ranges.h"

#include <gtest/gtest.h>

#include <random>

#include "nfl/tests/range_reading.h"

namespace varno::nfl {
namespace {

using testing::Guess;

std::vector<RangeCandidate> candidatesOf(const std::vector<Guess>& guesses) {
    std::vector<RangeCandidate> candidates;
    for (const Guess& g : guesses)
        candidates.push_back({g.name, g.guess});
    return candidates;
}

TEST(TiebreakerRanges, Lines) {
    const struct {
        const char* what;
        std::vector<Guess> candidates; // ascending pool names
        std::vector<std::string> lines;
    } cases[] = {
        {"one leader", {{"ANN", 30}}, {"Any number: ANN wins"}},
        {"the worked example",
         {{"ANN", 30}, {"BOB", 40}, {"CAL", 47}},
         {"Up to 34:", "     ANN wins", "35:", "     ANN BOB split", "36-43:", "     BOB wins",
          "44 and up:", "     CAL wins"}},
        {"neighbouring guesses",
         {{"ANN", 30}, {"BOB", 31}},
         {"Up to 30:", "     ANN wins", "31 and up:", "     BOB wins"}},
        {"guesses two apart",
         {{"ANN", 30}, {"BOB", 32}, {"CAL", 34}},
         {"Up to 30:", "     ANN wins", "31:", "     ANN BOB split", "32:", "     BOB wins",
          "33:", "     BOB CAL split", "34 and up:", "     CAL wins"}},
        {"equal guesses share a range, the later name first",
         {{"ANN", 40}, {"BOB", 30}, {"CAL", 40}},
         {"Up to 34:", "     BOB wins", "35:", "     BOB CAL ANN split",
          "36 and up:", "     CAL ANN split"}},
        {"single-digit ends keep their width",
         {{"ANN", 3}, {"BOB", 8}, {"CAL", 21}},
         {"Up to  5:", "     ANN wins", " 6-14:", "     BOB wins", "15 and up:", "     CAL wins"}},
        // No guess is measured as -1: nearest the lowest totals.
        {"a player without a guess",
         {{"ANN", -1}, {"BOB", 30}},
         {"Up to 14:", "     ANN wins", "15 and up:", "     BOB wins"}},
        {"no guess against a guess of 0",
         {{"ANN", -1}, {"BOB", 0}},
         {"0 and up:", "     BOB wins"}},
        {"no guess against a guess of 1",
         {{"ANN", -1}, {"BOB", 1}},
         {"0:", "     ANN BOB split", "1 and up:", "     BOB wins"}},
        {"everybody made the same guess",
         {{"ANN", 41}, {"BOB", 41}},
         {"Any number: BOB ANN split"}},
        {"nobody at all", {}, {"     No players"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tiebreakerRangeLines(candidatesOf(c.candidates)), c.lines) << c.what;
}

Totals everyOther(int first) {
    Totals totals;
    for (int total = first; total < TotalsCount; total += 2)
        totals.set(std::size_t(total));
    return totals;
}

// An outcome that ends only on some totals (a tie on even ones, a push on those of the
// spread's parity) lists no range or split it cannot end on.
TEST(TiebreakerRanges, OnlyTotalsTheOutcomeCanReach) {
    const Totals even = everyOther(0), odd = everyOther(1);
    const struct {
        const char* what;
        std::vector<Guess> candidates;
        const Totals& reachable;
        std::vector<std::string> lines;
    } cases[] = {
        {"a tie: no odd split, the range's end moved down",
         {{"ANN", 30}, {"BOB", 40}, {"CAL", 47}},
         even,
         {"Up to 34:", "     ANN wins", "36-42:", "     BOB wins", "44 and up:", "     CAL wins"}},
        {"odd totals: every end moved in",
         {{"ANN", 30}, {"BOB", 40}, {"CAL", 47}},
         odd,
         {"Up to 33:", "     ANN wins", "35:", "     ANN BOB split", "37-43:", "     BOB wins",
          "45 and up:", "     CAL wins"}},
        {"a range of one odd total is left out",
         {{"ANN", 30}, {"BOB", 32}, {"CAL", 34}},
         odd,
         {"Up to 29:", "     ANN wins", "31:", "     ANN BOB split", "33:", "     BOB CAL split",
          "35 and up:", "     CAL wins"}},
        {"splits between even guesses fall on odd totals",
         {{"ANN", 30}, {"BOB", 32}, {"CAL", 34}},
         even,
         {"Up to 30:", "     ANN wins", "32:", "     BOB wins", "34 and up:", "     CAL wins"}},
        {"no guess and a guess of 1 meet at a total of 0",
         {{"ANN", -1}, {"BOB", 1}},
         odd,
         {"1 and up:", "     BOB wins"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tiebreakerRangeLines(candidatesOf(c.candidates), c.reachable), c.lines) << c.what;
}

// Names beyond the 248th character are left out of the line but still make it a split.
TEST(TiebreakerRanges, LongNamesLinesStopTakingNames) {
    std::vector<RangeCandidate> candidates;
    for (int i = 0; i < 60; ++i)
        candidates.push_back({"P" + std::to_string(1000 + i), 40});
    candidates.push_back({"ZED", 11});
    const std::vector<std::string> lines = tiebreakerRangeLines(candidates);
    ASSERT_EQ(lines.size(), 4u);
    const std::string& shared = lines[3];
    EXPECT_EQ(shared.substr(shared.size() - 5), "split");
    EXPECT_LE(shared.size(), NamesLineLimit + 6 + 5);
    EXPECT_GT(shared.size(), NamesLineLimit);
    // 5 + 6 characters a name: the line takes names while it is at most 248 long.
    EXPECT_EQ((shared.size() - 5 - 5) / 6, (NamesLineLimit - 5) / 6 + 1);
}

// Whatever the guesses and whichever totals the outcome can end on, the lines name
// exactly the players nearest each of those totals and no other total.
TEST(TiebreakerRanges, AgreeWithTheNearestGuessAtEveryTotal) {
    Totals fromFour = Totals().set();
    for (int total = 0; total < 4; ++total)
        fromFour.reset(std::size_t(total));
    const Totals reachables[] = {Totals().set(), everyOther(0), everyOther(1), fromFour};
    std::mt19937 random(1995);
    for (int round = 0; round < 1000; ++round) {
        const Totals& reachable = reachables[round % std::size(reachables)];
        std::vector<Guess> guesses;
        const int count = 1 + int(random() % 40);
        const int spread = 1 + int(random() % 80);
        for (int i = 0; i < count; ++i) {
            // Now and then a player without a guess.
            const int guess = random() % 10 == 0 ? -1 : int(random() % spread);
            guesses.push_back({"P" + std::to_string(100 + i), guess});
        }
        const std::vector<std::string> lines =
            tiebreakerRangeLines(candidatesOf(guesses), reachable);
        SCOPED_TRACE(::testing::Message() << "round " << round);
        EXPECT_EQ(testing::readRanges(lines, reachable),
                  testing::nearestGuesses(guesses, reachable));
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
} // namespace varno::nfl
