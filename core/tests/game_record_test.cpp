// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/collection.h"
#include "core/game_record.h"
#include "core/schedule.h"
#include "core/tests/fixtures_devices.h"

namespace varno {
namespace {

using testing::bytesOf;

// A text matches when it is the beginning of an abbreviation, and the lowest id wins: "T" fits
// both team 29 and TIE (31) and gives 29, while "TI" gives 31. Case counts, so "ne" gives 0, as do
// an empty text and one longer than the abbreviation, such as "ATLX".
TEST(Teams, TeamIdFromTextAcceptsALeadingPart) {
    struct Case {
        const char* text;
        TeamId id;
    } cases[] = {{"", 0},     {"ATL", 1}, {"WAS", 30}, {"W", 30},   {"N", 18}, {"NY", 20},
                 {"NYJ", 21}, {"T", 29},  {"TI", 31},  {"TIE", 31}, {"ne", 0}, {"ATLX", 0},
                 {"S", 25},   {"SF", 27}, {"XYZ", 0},  {"A", 1},    {"AZ", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamIdFromText(c.text), c.id) << c.text;
}

TEST(Teams, AbbreviationListIsTheTableInOrder) {
    const StringCollection& list = abbreviationList();
    ASSERT_EQ(list.count(), 30u);
    EXPECT_EQ(list.limit(), 30);
    EXPECT_EQ(list.delta(), 2);
    for (TeamId id = FirstTeam; id <= LastTeam; ++id) {
        // Ids start at 1 and list positions at 0, hence the shift by one.
        EXPECT_EQ(list.text(id - 1), TeamTable[id]);
        EXPECT_EQ(teamIdExact(TeamTable[id]), id);
    }
    // The exact lookup takes neither a leading part nor TIE, both of which TeamIdFromText accepts.
    for (const char* text : {"", "N", "TIE", "ne", "ATLX"})
        EXPECT_EQ(teamIdExact(text), NoTeam) << text;
    EXPECT_EQ(teamText(31), "TIE");
    EXPECT_EQ(teamText(0), "");
    EXPECT_EQ(teamText(200), "");
}

TEST(GameRecordTest, FieldsStreamInOrderAndReadBack) {
    GameRecord game;
    game.setVisitorFromText("CAR");
    game.setHomeFromText("ATL");
    game.setWinnerFromText("AT");
    game.setSpread(107.5);
    game.setWinPoints(23);
    game.setLosePoints(-1);
    MemoryDevice device;
    ObjectStream out(device, scheduleTypes());
    out.writeObject(&game);
    out.close();
    // writeObject puts two bytes ahead of the 13 that writeFields produces: visitor, home and
    // winner in one byte each, a six-byte spread, then two 16-bit numbers, low byte first, so -1
    // is FF FF. In the spread, 0x87 is the exponent with a bias of 129, giving 2^6, and 0x57 the
    // top of the fraction: 64 * (1 + 87/128) = 107.5.
    EXPECT_EQ(device.bytes(),
              bytesOf({0xEC, 0x03, 4, 1, 1, 0x87, 0, 0, 0, 0, 0x57, 23, 0, 0xFF, 0xFF}));

    device.seek(0);
    ObjectStream in(device, scheduleTypes());
    std::unique_ptr<Streamable> object = in.readObject();
    auto* back = dynamic_cast<GameRecord*>(object.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->visitor(), 4);
    EXPECT_EQ(back->home(), 1);
    EXPECT_EQ(back->winner(), 1);
    EXPECT_EQ(back->spread(), 107.5);
    EXPECT_EQ(back->winPoints(), 23);
    EXPECT_EQ(back->losePoints(), -1);
}

TEST(GameRecordTest, WinnerAboveTieReadsAsNoneAndIsStoredAndWrittenAsNone) {
    for (int stored : {32, 100, 255}) {
        // The winner is the third byte; 32 is the first value above TIE (31).
        MemoryDevice device(bytesOf({1, 2, stored, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        ObjectStream in(device, scheduleTypes());
        GameRecord game;
        game.readFields(in);
        EXPECT_EQ(game.storedWinnerByte(), 0) << stored;
        EXPECT_EQ(game.winnerValue(), NoTeam) << stored;
        // Written back untouched by any accessor, the byte is 0.
        MemoryDevice written;
        ObjectStream out(written, scheduleTypes());
        game.writeFields(out);
        out.close();
        EXPECT_EQ(written.bytes(), bytesOf({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << stored;
    }
    // A value set in memory is reset by the accessor, as the file's byte is on reading.
    GameRecord set;
    set.setWinner(77);
    EXPECT_EQ(set.winnerValue(), NoTeam);
    EXPECT_EQ(set.winner(), NoTeam);
    // Checked last, because the accessor calls before it do the resetting.
    EXPECT_EQ(set.storedWinnerByte(), 0);
}

TEST(GameRecordTest, SpreadGivesFavouriteUnderdogAndPoints) {
    struct Case {
        double stored;
        TeamId favourite, underdog;
        double points;
    } cases[] = {
        {0.0, NoTeam, NoTeam, 0.0}, {3.5, 5, 9, 3.5},   {100.0, 5, 9, 100.0},
        {100.5, 9, 5, 0.5},         {107.5, 9, 5, 7.5}, {0.5, 5, 9, 0.5},
    };
    for (const Case& c : cases) {
        GameRecord game;
        game.setVisitor(5);
        game.setHome(9);
        game.setSpread(c.stored);
        SpreadSides sides = spreadSides(game);
        EXPECT_EQ(sides.favourite, c.favourite) << c.stored;
        EXPECT_EQ(sides.underdog, c.underdog) << c.stored;
        EXPECT_EQ(sides.points, c.points) << c.stored;
    }
}

} // namespace
} // namespace varno
