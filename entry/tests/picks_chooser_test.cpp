// SPDX-License-Identifier: MIT
#include "entry/picks_chooser.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace varno::entry {
namespace {

constexpr int None = PlayerChooser::NoPlayer;

std::unique_ptr<PlayerList> playersNamed(const std::vector<std::string>& names) {
    auto players = std::make_unique<PlayerList>();
    for (const std::string& name : names)
        players->insert(std::make_unique<PlayerRecord>(name, true));
    return players;
}

TEST(PlayerChooser, OffersEveryPlayerButTheOneNamedExactlyCons) {
    const auto players = playersNamed({"cons", "CONSU", "CONS", "ANN"});
    PlayerChooser chooser(*players);
    EXPECT_EQ(chooser.names(), (std::vector<std::string>{"ANN", "CONSU", "cons"}));
    EXPECT_EQ(chooser.consensusIndex(), 1);
    EXPECT_EQ(chooser.find("CONS"), None);
    EXPECT_EQ(chooser.find("cons"), 3);
    EXPECT_EQ(chooser.find("CONSU"), 2);
    EXPECT_EQ(chooser.find("ann"), None);
    EXPECT_EQ(chooser.selectedEntry(), -1);
    EXPECT_EQ(chooser.selectedName(), "");

    chooser.select(chooser.find("cons"));
    EXPECT_EQ(chooser.selectedName(), "cons");
    EXPECT_EQ(chooser.selectedEntry(), 2); // the entries stand without the consensus player
    chooser.select(0);
    EXPECT_EQ(chooser.selectedEntry(), 0);
}

struct ArrowCase {
    std::vector<std::string> players;
    const char* from; // nullptr: nobody selected
    int direction;    // -1 previous, +1 next
    const char* to;
};

class PlayerArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(PlayerArrows, WrapAndStepOverTheConsensusPlayer) {
    const ArrowCase& c = GetParam();
    const auto players = playersNamed(c.players);
    PlayerChooser chooser(*players);
    chooser.select(c.from ? chooser.find(c.from) : None);
    const int to = c.direction < 0 ? chooser.previous() : chooser.next();
    ASSERT_NE(to, None);
    EXPECT_EQ(players->player(std::size_t(to)).poolName(), c.to);
}

const std::vector<std::string> AnnConsZed = {"ANN", "CONS", "ZED"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerArrows,
    ::testing::Values(
        ArrowCase{AnnConsZed, "ANN", +1, "ZED"}, ArrowCase{AnnConsZed, "ZED", +1, "ANN"},
        ArrowCase{AnnConsZed, nullptr, +1, "ANN"}, ArrowCase{AnnConsZed, "ANN", -1, "ZED"},
        ArrowCase{AnnConsZed, "ZED", -1, "ANN"}, ArrowCase{AnnConsZed, nullptr, -1, "ZED"},
        // The consensus player last: previous from nobody stops before it,
        // next from the last real player wraps past it.
        ArrowCase{{"ANN", "BOB", "CONS"}, nullptr, -1, "BOB"},
        ArrowCase{{"ANN", "BOB", "CONS"}, "BOB", +1, "ANN"},
        // The consensus player first: next from nobody steps over it,
        // previous from the player after it wraps to the last.
        ArrowCase{{"CONS", "DAN", "ZED"}, nullptr, +1, "DAN"},
        ArrowCase{{"CONS", "DAN", "ZED"}, "DAN", -1, "ZED"},
        // No consensus player: nobody is skipped; "cons" is a player.
        ArrowCase{{"ANN", "cons"}, "ANN", +1, "cons"},
        ArrowCase{{"ANN", "cons"}, nullptr, -1, "cons"}));

TEST(PlayerChooser, ArrowsLeadNowhereWithoutARealPlayer) {
    for (const auto& names : {std::vector<std::string>{}, std::vector<std::string>{"CONS"}}) {
        const auto players = playersNamed(names);
        PlayerChooser chooser(*players);
        EXPECT_EQ(chooser.next(), None);
        EXPECT_EQ(chooser.previous(), None);
    }
}

} // namespace
} // namespace varno::entry
