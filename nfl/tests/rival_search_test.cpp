// SPDX-License-Identifier: MIT
// Keeping rivals within their allowances: the search's answer against trying every
// choice of every game.
#include "nfl/rival_search.h"

#include <gtest/gtest.h>

#include <random>

namespace varno::nfl {
namespace {

// One pool player to be held down: credits has one entry per game, the option that would credit
// this rival there, or NotCredited.
struct Rival {
    int allowance;
    std::vector<std::int8_t> credits;
};

// Counts the games where the choice matches the rival's entry, so it relies on NotCredited
// equalling no option number. A negative allowance fails even with no credits, since 0 > -1.
bool keepsWithin(const std::vector<Rival>& rivals, const std::vector<int>& choice) {
    for (const Rival& rival : rivals) {
        int credited = 0;
        for (std::size_t g = 0; g < choice.size(); ++g)
            credited += rival.credits[g] == choice[g];
        if (credited > rival.allowance)
            return false;
    }
    return true;
}

// Depth-first search over the games; choice must already have one element per game. At most 3^7 =
// 2187 full choices are tried here.
bool anyChoiceKeepsWithin(const std::vector<int>& options, const std::vector<Rival>& rivals,
                          std::vector<int>& choice, std::size_t game = 0) {
    if (game == options.size())
        return keepsWithin(rivals, choice);
    // The element itself is the loop counter, so returning true leaves the successful choice in
    // place for the caller.
    for (choice[game] = 0; choice[game] < options[game]; ++choice[game])
        if (anyChoiceKeepsWithin(options, rivals, choice, game + 1))
            return true;
    return false;
}

// Rivals whose credits overlap in many ways, allowances around what the games could
// give them, two or three options a game.
TEST(RivalLimits, FindsAChoiceExactlyWhenOneExists) {
    // The fixed seed repeats the same rounds on every run, so a reported round number can be
    // reproduced.
    std::mt19937 random(29);
    int found = 0, none = 0;
    for (int round = 0; round < 3000; ++round) {
        const int games = 1 + int(random() % 7);
        std::vector<int> options;
        for (int g = 0; g < games; ++g)
            options.push_back(random() % 4 == 0 ? 3 : 2);
        RivalLimits limits(options);
        std::vector<Rival> rivals;
        // Zero to eight rivals; with none, every choice passes.
        const int count = int(random() % 9);
        for (int r = 0; r < count; ++r) {
            Rival rival;
            for (int g = 0; g < games; ++g)
                rival.credits.push_back(random() % 4 == 0
                                            ? RivalLimits::NotCredited
                                            : std::int8_t(random() % unsigned(options[g])));
            // Ranges from -1 to games; -1 makes the round impossible whatever is chosen.
            rival.allowance = int(random() % unsigned(games + 1)) - (random() % 20 == 0);
            limits.addRival(rival.allowance, rival.credits.data());
            // Moved only after addRival has been given the credits pointer, as the move empties
            // rival.
            rivals.push_back(std::move(rival));
        }
        std::vector<int> choice(std::size_t(games), 0);
        const bool exists = anyChoiceKeepsWithin(options, rivals, choice);
        const std::optional<std::vector<int>> chosen = limits.choose();
        ASSERT_EQ(chosen.has_value(), exists) << "round " << round;
        if (chosen) {
            ASSERT_EQ(chosen->size(), options.size());
            // Several choices may fit, so the search's own is checked against the allowances, not
            // compared with the one found above.
            EXPECT_TRUE(keepsWithin(rivals, *chosen)) << "round " << round;
        }
        (exists ? found : none)++;
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(found, 500);
    EXPECT_GT(none, 500);
}

} // namespace
} // namespace varno::nfl
