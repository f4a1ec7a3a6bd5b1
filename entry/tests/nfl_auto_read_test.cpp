// SPDX-License-Identifier: MIT
// AutoRead in a pool of the NFL league: 16 picks placed by team, and a picks file of one
// league refused by a pool of the other.
#include <gtest/gtest.h>

#include "core/picks_file.h"
#include "core/tests/scratch_dir.h"
#include "entry/auto_read.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using testing::ScriptedPort;

class NflAutoRead : public ::testing::Test {
protected:
    // Week 1 of 16 games: team 2k+1 at team 2k+2 in league order, the last TEN at WAS.
    NflAutoRead() {
        const League& nfl = leagueNfl();
        for (int g = 0; g < 16; ++g) {
            nflSchedule.game(1, g).setVisitor(nfl.teams()[std::size_t(2 * g)]);
            nflSchedule.game(1, g).setHome(nfl.teams()[std::size_t(2 * g + 1)]);
        }
    }
    void putRecord(const League& league, const SlotPicks& picks) {
        PicksFileRecord record(league);
        record.poolName = "ANN";
        record.week = 1;
        record.picks = picks;
        record.tiebreaker = 44;
        ASSERT_TRUE(writePicksFile((scratch.path() / "ANN__W01.VTD").string(), record));
    }
    bool autoRead(const PoolSchedule& schedule) {
        return AutoRead(texts, "ANN", 1, schedule, scratch.path().string(), port);
    }

    testing::ScratchDir scratch{"nfl-auto-read"};
    PoolSchedule nflSchedule{leagueNfl()};
    PicksTexts texts;
    ScriptedPort port;
};

TEST_F(NflAutoRead, SixteenPicksArePlacedByTeam) {
    // The companion's order: the pool's last game first, then the rest; every home team.
    SlotPicks picks{};
    picks[0] = 33; // WAS, the pool's slot 15
    for (int g = 0; g < 15; ++g)
        picks[std::size_t(g + 1)] = leagueNfl().teams()[std::size_t(2 * g + 1)];
    putRecord(leagueNfl(), picks);
    port.expectBeep().expectMessage(PicksOrderDiffersText, MessageIcon::Stop);
    ASSERT_TRUE(autoRead(nflSchedule));
    EXPECT_EQ(texts.picks[15], "WAS");
    EXPECT_EQ(texts.picks[0], "ATL");
    EXPECT_EQ(texts.picks[14], "TB");
    EXPECT_EQ(texts.tiebreaker, "44");
}

TEST_F(NflAutoRead, PicksFileOfTheOtherLeagueIsRefused) {
    const struct {
        const char* what;
        const League& file;
        const PoolSchedule& pool;
        const char* told;
    } cases[] = {
        {"a 1995 file in an NFL pool", league1995(), nflSchedule,
         "ANN__W01.VTD is a picks file of the 1995 league; this pool is of the NFL (2002 on). "
         "It is left as it is."},
        {"an NFL file in a 1995 pool", leagueNfl(), PoolSchedule(),
         "Invalid VARTIP file. Aborting AutoRead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlotPicks picks{};
        picks[0] = 2;
        putRecord(c.file, picks);
        port.expectBeep().expectMessage(c.told, MessageIcon::Stop);
        EXPECT_FALSE(autoRead(c.pool));
        EXPECT_EQ(texts, PicksTexts{});
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::entry
