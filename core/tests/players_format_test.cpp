// SPDX-License-Identifier: MIT
#include "core/players_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/game_record.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

using testing::Bytes;
using testing::fileBytes;
using testing::names;
using testing::player;
using testing::playersFile;
using testing::putFile;
using testing::ScriptedPort;

class PlayersFormat : public testing::PlayersFolder {};

TEST_F(PlayersFormat, DamagedFileLoadsWhatPrecedesTheDamage) {
    Bytes good = playersFile({{"AL", true}, {"BOB", true}, {"CAL", true}});
    const std::size_t third = 15 + 541 * 2;
    Bytes cutInWeeks(good.begin(), good.begin() + third + 2 + 1 + 196 + 100);
    Bytes unknownType = good;
    unknownType[third] = 0x77;
    unknownType[third + 1] = 0x77;
    Bytes countTooHigh = good;
    countTooHigh[9] = 0xFF;
    countTooHigh[10] = 0x7F;
    auto firstByte = [&](std::uint8_t value) {
        Bytes file = good;
        file[0] = value;
        return file;
    };
    Bytes absentList = good; // the list's type id 0: no list, and its records after it
    absentList[7] = 0x00;
    absentList[8] = 0x00;
    std::vector<std::unique_ptr<Streamable>> mixed;
    mixed.push_back(player("AL", true));
    mixed.push_back(std::make_unique<GameRecord>());
    mixed.push_back(nullptr);
    mixed.push_back(player("CAL", true));

    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> loaded;
        int told; // players the damage notice counts; -1: no damage
    } cases[] = {
        {"cut inside the last record", cutInWeeks, {"AL", "BOB", "CAL"}, 3},
        {"unknown type id", unknownType, {"AL", "BOB"}, 2},
        {"count above what is there", countTooHigh, {"AL", "BOB", "CAL"}, 3},
        {"foreign and absent items", playersFile(std::move(mixed)), {"AL", "CAL"}, 2},
        {"signature only", Bytes(good.begin(), good.begin() + 7), {}, -1},
        // A signature that is not exactly the seven bytes written: the list is still read
        // from where it always is.
        {"signature length 0x15", firstByte(0x15), {"AL", "BOB", "CAL"}, 3},
        {"signature length 0x66", firstByte(0x66), {"AL", "BOB", "CAL"}, 3},
        {"signature length 0xFF", firstByte(0xFF), {"AL", "BOB", "CAL"}, 3},
        {"signature length 0", firstByte(0x00), {"AL", "BOB", "CAL"}, 3},
        {"signature length 4", firstByte(0x04), {"AL", "BOB", "CAL"}, 3},
        {"absent list before the records", absentList, {}, 0},
        {"no players file at all", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pool loaded;
        loadKeepingDamage(loaded, c.file,
                          c.told < 0 ? std::nullopt
                                     : std::optional<std::string>(
                                           "PLAYERS.DTW is damaged: " + std::to_string(c.told) +
                                           " players could be read."));
        EXPECT_EQ(names(*loaded.players), c.loaded);
    }
    // The weeks of the record cut short read as zeros.
    std::filesystem::remove("PLAYERS.BAD");
    putFile(PlayersFileName, cutInWeeks);
    ScriptedPort port;
    port.expectMessage("PLAYERS.DTW is damaged: 3 players could be read. A copy of the file as "
                       "found is kept as PLAYERS.BAD.",
                       MessageIcon::Exclamation);
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(pool.players->find("CAL")->tiebreaker(1), 0);
}

// The save writes the active and deleted lists as they are, without copying them into one
// list first: the bytes must be those of the copied list, whatever the two lists hold.
TEST(MergedPlayersFile, IsWrittenAsTheCopiedListWouldBe) {
    using Items = std::vector<std::pair<const char*, bool>>;
    const auto list = [](const Items& items, bool sorted) {
        auto out = std::make_unique<PlayerList>(3, 2);
        for (auto [name, active] : items) {
            if (sorted)
                out->insert(player(name, active, name));
            else
                out->insertAt(out->count(), player(name, active, name));
        }
        return out;
    };
    struct Case {
        const char* what;
        Items active;
        bool activeSorted;
        std::optional<Items> deleted;
        std::int16_t limit, delta;
    } cases[] = {
        {"interleaved names",
         {{"BOB", true}, {"CONS", true}, {"ZED", true}},
         true,
         Items{{"AL", false}, {"CAT", false}, {"ZZ", false}},
         30,
         30},
        {"no deleted list", {{"BOB", true}, {"CONS", true}}, true, std::nullopt, 30, 30},
        {"a deleted name taken again by an active player",
         {{"AL", true}, {"BOB", true}},
         true,
         Items{{"AL", false}, {"CAT", false}},
         30,
         30},
        {"a list out of name order",
         {{"ZED", true}, {"AL", true}, {"AL", true}},
         false,
         Items{{"BOB", false}},
         30,
         30},
        {"a limit grown by its step",
         {{"A", true}, {"B", true}, {"C", true}, {"D", true}},
         true,
         Items{{"E", false}, {"F", false}},
         2,
         3},
        {"a limit grown one at a time",
         {{"A", true}, {"B", true}, {"C", true}},
         true,
         Items{{"D", false}},
         0,
         0},
        {"a negative limit", {{"A", true}, {"B", true}}, true, Items{}, -5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto active = list(c.active, c.activeSorted);
        const auto deleted = c.deleted ? list(*c.deleted, true) : nullptr;
        MemoryDevice copied, uncopied;
        ASSERT_TRUE(
            writePlayersFile(copied, *mergedPlayers(*active, deleted.get(), c.limit, c.delta)));
        ASSERT_TRUE(writeMergedPlayersFile(uncopied, *active, deleted.get(), c.limit, c.delta));
        EXPECT_EQ(uncopied.bytes(), copied.bytes());
    }
}

} // namespace
} // namespace varno
