// SPDX-License-Identifier: MIT
// The picks file of the NFL league: type 1011, 16 picks; the reader tells the leagues apart.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/picks_file.h"
#include "core/tests/fixtures_devices.h"

namespace varno {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::bytesOf;

// BOB's week 18: TEN (32) for game 1, WAS (33) for game 16, 41 points.
PicksFileRecord bobsWeek18() {
    PicksFileRecord record(leagueNfl());
    record.poolName = "BOB";
    record.week = 18;
    record.picks[0] = 32;
    record.picks[15] = 33;
    record.tiebreaker = 41;
    return record;
}

const Bytes NflExample = bytesOf({0xF3, 0x03, 0x03, 0x00, 'B',  'O',  'B',  0x00, 0x00, 0x12,
                                  0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x29, 0x00});

// The 1995 record as the companion writes it: BOB's week 3, teams 5 and 11, 41 points.
const Bytes Example1995 =
    bytesOf({0xE9, 0x03, 0x03, 0x00, 'B',  'O',  'B',  0x00, 0x00, 0x03, 0x00, 0x05, 0x0B, 0x00,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29, 0x00});

std::optional<PicksFileRecord> decoded(const Bytes& bytes) {
    MemoryDevice device(bytes);
    return readPicksFile(device);
}

TEST(NflPicksFile, WorkedExampleByteForByteBothWaysAndTheReaderSaysTheLeague) {
    MemoryDevice device;
    ASSERT_TRUE(writePicksFile(device, bobsWeek18()));
    EXPECT_EQ(device.bytes(), NflExample);
    EXPECT_EQ(NflExample.size(), 26u + 3u);

    const std::optional<PicksFileRecord> nfl = decoded(NflExample);
    ASSERT_TRUE(nfl);
    EXPECT_EQ(nfl->league, &leagueNfl());
    EXPECT_EQ(nfl->week, 18);
    EXPECT_EQ(nfl->picks, bobsWeek18().picks);
    EXPECT_EQ(nfl->tiebreaker, 41);

    const std::optional<PicksFileRecord> old = decoded(Example1995);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->league, &league1995());
    EXPECT_EQ(old->picks[15], NoTeam);
    MemoryDevice again;
    ASSERT_TRUE(writePicksFile(again, *old));
    EXPECT_EQ(again.bytes(), Example1995);
}

// Each type word takes its own league's length: a body of the other league's length is
// one byte short or one too many.
TEST(NflPicksFile, RecordsOfTheWrongLengthForTheirTypeDoNotDecode) {
    Bytes nflType1995Body = Example1995;
    nflType1995Body[0] = 0xF3;
    Bytes oldTypeNflBody = NflExample;
    oldTypeNflBody[0] = 0xE9;
    Bytes longer = NflExample;
    longer.push_back(0);
    Bytes unknownType = NflExample;
    unknownType[0] = 0xF4; // 1012: no league's picks
    for (const Bytes& bytes : {nflType1995Body, oldTypeNflBody, longer, unknownType})
        EXPECT_FALSE(decoded(bytes));
    for (std::size_t length = 0; length < NflExample.size(); ++length)
        EXPECT_FALSE(
            decoded(Bytes(NflExample.begin(), NflExample.begin() + std::ptrdiff_t(length))))
            << "cut at " << length;
}

} // namespace
} // namespace varno
