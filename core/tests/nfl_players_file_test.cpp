// SPDX-License-Identifier: MIT
// The players file of a pool of the NFL league, and files of one league given to a pool of
// the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/players_file.h"
#include "core/players_format.h"
#include "core/players_load.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

using testing::Bytes;
using testing::fileBytes;
using testing::names;
using testing::putFile;
using testing::ScriptedPort;

// A players file as the stream writes these records, whatever their leagues, under the
// signature of `league`.
Bytes listFile(const League& league, std::vector<std::unique_ptr<PlayerRecord>> records) {
    PlayerList list;
    for (auto& record : records)
        list.insertAt(list.count(), std::move(record));
    MemoryDevice device;
    ObjectStream out(device, TypeRegistry::mainProgram());
    writeFileSignature(out, league);
    out.writeObject(&list);
    out.close();
    return device.bytes();
}

std::unique_ptr<PlayerRecord> playerOf(const League& league, const char* name) {
    return std::make_unique<PlayerRecord>(name, true, league);
}

Bytes obsoleteFile() {
    LegacyPlayerList list;
    auto old = std::make_unique<LegacyPlayerRecord>();
    old->setTextArea(PlayerRecord("OLD", true).textArea());
    old->setActiveByte(1);
    list.insert(std::move(old));
    MemoryDevice device;
    ObjectStream out(device, TypeRegistry::mainProgram());
    out.writeObject(&list);
    out.close();
    return device.bytes();
}

class NflPlayersFile : public testing::PlayersFolder {
protected:
    void SetUp() override {
        PlayersFolder::SetUp();
        pool.schedule = PoolSchedule(leagueNfl());
    }
};

TEST_F(NflPlayersFile, IsTheNflSignatureAndRecordsOfSixteenPicksAWeek) {
    ASSERT_TRUE(CreatePlayersFile(pool));
    ASSERT_EQ(pool.players->count(), 1u);
    EXPECT_EQ(&pool.players->player(0).league(), &leagueNfl());
    EXPECT_TRUE(pool.players->player(0).isConsensus());
    Bytes bytes = fileBytes(PlayersFileName);
    ASSERT_EQ(bytes.size(), 20u + 559u);
    const Bytes head = {0x09, 0x00, 'V',  'A',  'R',  'N',  'O',  ' ',  'N',  'F', 'L',
                        0xEA, 0x03, 0x01, 0x00, 0x14, 0x00, 0x0A, 0x00, 0xF5, 0x03};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 21), head);

    // The sixteenth pick and the tiebreaker of week 18 of the first record (ANN, before
    // CONS): weeks from 19 + 2 + 1 + 196, 20 bytes each.
    auto ann = playerOf(leagueNfl(), "ANN");
    ann->week(18).picks[15] = 33; // WAS
    ann->week(18).tiebreaker = 45;
    ann->week(18).correct = 12;
    ann->week(1).picks[0] = 32; // TEN
    pool.players->insert(std::move(ann));
    ASSERT_TRUE(SavePlayersFile(pool));
    bytes = fileBytes(PlayersFileName);
    ASSERT_EQ(bytes.size(), 20u + 2u * 559u);
    EXPECT_EQ(bytes[13], 2);
    EXPECT_EQ(bytes[218], 32);
    EXPECT_EQ(Bytes(bytes.begin() + 573, bytes.begin() + 578), (Bytes{33, 45, 0, 12, 0}));
    EXPECT_EQ(bytes[578], 0xF5); // CONS
    EXPECT_EQ(bytes.back(), 0);

    // Loaded again, and saved again by the session that wrote it: the same bytes.
    Pool loaded;
    loaded.schedule = PoolSchedule(leagueNfl());
    ScriptedPort port;
    ASSERT_EQ(LoadPlayersFile(loaded, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(names(*loaded.players), (std::vector<std::string>{"ANN", "CONS"}));
    const PlayerRecord& back = *loaded.players->find("ANN");
    EXPECT_EQ(back.week(18), pool.players->find("ANN")->week(18));
    EXPECT_EQ(&back.league(), &leagueNfl());
    ASSERT_TRUE(SavePlayersFile(loaded));
    EXPECT_EQ(fileBytes(PlayersFileName), bytes);
    ASSERT_TRUE(SavePlayersFile(loaded));
    EXPECT_EQ(fileBytes(PlayersFileName), bytes);
}

// A pool is never given another league's players, nor writes over another league's file.
TEST_F(NflPlayersFile, FileOfTheOtherLeagueIsRefusedNamingBothAndLeftAsItIs) {
    const std::string toNfl = "PLAYERS.DTW is a players file of the 1995 league; this pool is "
                              "of the NFL (2002 on)";
    const std::string to1995 = "PLAYERS.DTW is a players file of the NFL (2002 on); this pool "
                               "is of the 1995 league";
    std::vector<std::unique_ptr<PlayerRecord>> nfl;
    nfl.push_back(playerOf(leagueNfl(), "AL"));
    std::vector<std::unique_ptr<PlayerRecord>> old;
    old.push_back(playerOf(league1995(), "AL"));
    const struct Case {
        const char* what;
        const League& pool;
        Bytes file;
        std::string reason;
    } cases[] = {
        {"a 1995 file in an NFL pool", leagueNfl(), listFile(league1995(), std::move(old)), toNfl},
        {"an NFL file in a 1995 pool", league1995(), listFile(leagueNfl(), std::move(nfl)), to1995},
        {"the obsolete form, which is 1995's, in an NFL pool", leagueNfl(), obsoleteFile(), toNfl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(PlayersFileName, c.file);
        Pool other;
        other.schedule = PoolSchedule(c.pool);
        ScriptedPort port;
        port.expectBeep().expectMessage(c.reason + ". It is left as it is.", MessageIcon::Stop);
        EXPECT_EQ(LoadPlayersFile(other, port), PlayersFileLoad::Stop);
        EXPECT_EQ(other.players, nullptr);

        ScriptedPort silent;
        EXPECT_FALSE(ensureDeletedList(other, silent));
        other.players = std::make_unique<PlayerList>();
        other.players->insert(makeConsensusPlayer(c.pool));
        std::string whyNot;
        EXPECT_FALSE(SavePlayersFile(other, whyNot));
        EXPECT_EQ(whyNot, c.reason);
        EXPECT_EQ(fileBytes(PlayersFileName), c.file);
        EXPECT_FALSE(std::filesystem::exists("PLAYERS.BAD"));
        EXPECT_FALSE(std::filesystem::exists(ObsoletePlayersCopyName));
    }
}

// A record of the other league inside a file is as foreign as any other item: damage, the
// file kept as found, the league's own records loaded.
TEST_F(NflPlayersFile, RecordOfTheOtherLeagueInsideAFileIsDamage) {
    for (const League* league : {&leagueNfl(), &league1995()}) {
        const League& other = league == &leagueNfl() ? league1995() : leagueNfl();
        SCOPED_TRACE(std::string(league->name));
        std::vector<std::unique_ptr<PlayerRecord>> records;
        records.push_back(playerOf(*league, "AL"));
        records.push_back(playerOf(other, "BOB"));
        records.push_back(playerOf(*league, "CAL"));
        const Bytes file = listFile(*league, std::move(records));
        Pool loaded;
        loaded.schedule = PoolSchedule(*league);
        loadKeepingDamage(loaded, file, "PLAYERS.DTW is damaged: 2 players could be read.");
        ASSERT_NE(loaded.players, nullptr);
        EXPECT_EQ(names(*loaded.players), (std::vector<std::string>{"AL", "CAL"}));
        // What the pool saves now loads whole.
        ASSERT_TRUE(SavePlayersFile(loaded));
        MemoryDevice saved(fileBytes(PlayersFileName));
        StoredPlayers again = readStoredPlayers(saved, true, *league);
        EXPECT_FALSE(again.damaged);
        EXPECT_EQ(again.records.size(), 2u);
    }
}

TEST(NflPlayersFormat, AListHoldingARecordOfAnotherLeagueIsNeverWritten) {
    PlayerList list;
    list.insert(playerOf(leagueNfl(), "AL"));
    list.insert(playerOf(league1995(), "BOB"));
    for (const League* league : {&leagueNfl(), &league1995()}) {
        MemoryDevice device;
        EXPECT_FALSE(writePlayersFile(device, list, *league));
        EXPECT_TRUE(device.bytes().empty());
        MemoryDevice merged;
        EXPECT_FALSE(writeMergedPlayersFile(merged, list, nullptr, 30, 30, *league));
        EXPECT_TRUE(merged.bytes().empty());
    }
}

// The signature decides where the list starts: damage in an NFL file's signature is read
// past as in 1995, from byte 11.
TEST(NflPlayersFormat, DamagedSignatureIsReadPastFromWhereTheLeaguesListStarts) {
    std::vector<std::unique_ptr<PlayerRecord>> records;
    records.push_back(playerOf(leagueNfl(), "AL"));
    Bytes file = listFile(leagueNfl(), std::move(records));
    file[5] = 'X'; // "VARXO NFL": no league's
    MemoryDevice device(file);
    StoredPlayers stored = readStoredPlayers(device, true, leagueNfl());
    EXPECT_EQ(stored.otherLeague, nullptr);
    EXPECT_TRUE(stored.damaged);
    ASSERT_EQ(stored.records.size(), 1u);
    EXPECT_EQ(stored.records[0]->poolName(), "AL");
    EXPECT_EQ(stored.readTo, file.size());
}

} // namespace
} // namespace varno
