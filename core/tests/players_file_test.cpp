// SPDX-License-Identifier: MIT
#include "core/players_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/players_format.h"
#include "core/players_load.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

using testing::Bytes;
using testing::fileBytes;
using testing::names;
using testing::playersFile;
using testing::putFile;
using testing::ScriptedPort;
using testing::stored;

// A device that takes only so many bytes, as a disk that fills up.
class CappedDevice final : public ByteDevice {
public:
    // The room is shared by all writes through this object. The inner device is held by reference
    // and must outlive it.
    CappedDevice(ByteDevice& inner, std::size_t room) : inner_(inner), room_(room) {}
    std::size_t read(void* data, std::size_t n) override { return inner_.read(data, n); }
    std::size_t write(const void* data, std::size_t n) override {
        // A write that does not fit is cut short and returns the smaller count. error() still
        // reports the inner device's state, so a writer has to compare counts to notice the full
        // disk.
        std::size_t take = std::min(n, room_);
        room_ -= take;
        return inner_.write(data, take);
    }
    bool seek(std::uint64_t pos) override { return inner_.seek(pos); }
    std::uint64_t position() const override { return inner_.position(); }
    std::uint64_t size() const override { return inner_.size(); }
    bool flush() override { return inner_.flush(); }
    bool error() const override { return inner_.error(); }

private:
    ByteDevice& inner_;
    std::size_t room_;
};

class PlayersFile : public testing::PlayersFolder {};

TEST_F(PlayersFile, CreateWritesTheConsensusPlayerAlone) {
    ASSERT_TRUE(CreatePlayersFile(pool));
    Bytes bytes = fileBytes(PlayersFileName);
    // 15 bytes of head, one record of 541 and one closing zero byte: 557. The last two bytes of
    // the expected head below are already the record's type word.
    ASSERT_EQ(bytes.size(), 557u);
    Bytes head = {0x05, 0x00, 'U',  'I',  'O',  'G',  'D',  0xEA, 0x03,
                  0x01, 0x00, 0x14, 0x00, 0x0A, 0x00, 0xEB, 0x03};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 17), head);
    EXPECT_EQ(bytes.back(), 0);
    ASSERT_EQ(pool.players->count(), 1u);
    EXPECT_TRUE(pool.players->player(0).isConsensus());

    ScriptedPort port;
    EXPECT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(names(*pool.players), std::vector<std::string>{"CONS"});
}

TEST_F(PlayersFile, LoadKeepsActivePlayersAndSaveWritesDeletedOnesBackInOrder) {
    putSixPlayers();
    ScriptedPort port;
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    // "DAN" and "cons" are stored as inactive and stay out of the list, but they are not
    // remembered yet: the deleted list is still null after a load.
    EXPECT_EQ(names(*pool.players), (std::vector<std::string>{"AL", "BOB", "CONS", "ZED"}));
    EXPECT_EQ(pool.players->ActivePlayerCount(), 3);
    EXPECT_EQ(pool.deleted, nullptr);

    pool.players->find("BOB")->week(2).tiebreaker = 41;
    ASSERT_TRUE(SavePlayersFile(pool));
    // All six records are back in the file although only four were in memory.
    EXPECT_EQ(fileBytes(PlayersFileName).size(), 16u + 541u * 6u);
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{
                  {"AL", 1}, {"BOB", 1}, {"CONS", 1}, {"DAN", 0}, {"ZED", 1}, {"cons", 0}}));
    ASSERT_NE(pool.deleted, nullptr);
    EXPECT_EQ(names(*pool.deleted), (std::vector<std::string>{"DAN", "cons"}));

    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(pool.players->find("BOB")->tiebreaker(2), 41);
}

TEST_F(PlayersFile, RepeatedPoolNamesAreDamageAndBothRecordsAreKeptUnderFreeNames) {
    using Stored = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> active;
        const char* told;
        Stored saved;
    } cases[] = {
        {"two active players",
         playersFile({{"P1", true}, {"CONS", true}, {"P1", true}}),
         {"CONS", "P1", "P12"},
         "PLAYERS.DTW holds two players named P1: one of them is kept as P12.",
         {{"CONS", 1}, {"P1", 1}, {"P12", 1}}},
        {"a player beside the consensus player",
         playersFile({{"CONS", true}, {"CONS", true}}),
         {"CONS", "CONS2"},
         "PLAYERS.DTW holds two players named CONS: one of them is kept as CONS2.",
         {{"CONS", 1}, {"CONS2", 1}}},
        {"a deleted player named like an active one",
         playersFile({{"BOB", false}, {"BOB", true}, {"CONS", true}}),
         {"BOB", "CONS"},
         "PLAYERS.DTW holds two players named BOB: one of them is kept as BOB2.",
         {{"BOB", 1}, {"BOB2", 0}, {"CONS", 1}}},
        {"a full-length name whose first free name is taken",
         playersFile({{"ABCDE", true}, {"ABCD2", true}, {"ABCDE", true}, {"ABCDE", true}}),
         {"ABCD2", "ABCD3", "ABCD4", "ABCDE"},
         "PLAYERS.DTW holds two players named ABCDE: one of them is kept as ABCD3. "
         "PLAYERS.DTW holds two players named ABCDE: one of them is kept as ABCD4.",
         {{"ABCD2", 1}, {"ABCD3", 1}, {"ABCD4", 1}, {"ABCDE", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pool loaded;
        loadKeepingDamage(loaded, c.file, std::string(c.told));
        EXPECT_EQ(names(*loaded.players), c.active);
        ASSERT_TRUE(SavePlayersFile(loaded));
        EXPECT_EQ(stored(PlayersFileName), c.saved);
        // Saved under distinct names, the file now loads without a word.
        ScriptedPort nextStart;
        ASSERT_EQ(LoadPlayersFile(loaded, nextStart), PlayersFileLoad::Loaded);
    }
}

TEST_F(PlayersFile, FailedSaveLeavesThePreviousFileWhole) {
    putSixPlayers();
    Bytes before = fileBytes(PlayersFileName);
    ScriptedPort port;
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);

    // The disk fills up part-way through the records.
    EXPECT_FALSE(saveFileAtomically(PlayersFileName, [&](ByteDevice& device) {
        // The four loaded players need 16 + 4 * 541 = 2180 bytes, so a limit of 1500 ends inside
        // the third record, which runs from 1097 to 1638.
        CappedDevice full(device, 1500);
        return writePlayersFile(full, *pool.players);
    }));
    EXPECT_EQ(fileBytes(PlayersFileName), before);

    // Without a player list nothing is written over the file.
    auto players = std::move(pool.players);
    // The list is null at this point, and the save has to refuse before it touches the file.
    EXPECT_FALSE(SavePlayersFile(pool));
    EXPECT_EQ(fileBytes(PlayersFileName), before);
    pool.players = std::move(players);

    // A file that cannot be created: false from every writer, the list stays in memory.
    pool.PlayersFilePath = "missing/PLAYERS.DTW";
    EXPECT_FALSE(SavePlayersFile(pool));
    EXPECT_FALSE(WritePlayersFileAs(pool, port));
    EXPECT_FALSE(CreatePlayersFile(pool));
    // The failed create has still replaced the four loaded players, so the consensus player alone
    // is left in memory.
    EXPECT_EQ(names(*pool.players), std::vector<std::string>{"CONS"});
}

TEST_F(PlayersFile, DeletedListComesFromTheCurrentFileOnly) {
    ScriptedPort port;
    EXPECT_FALSE(ensureDeletedList(pool, port)) << "no file";
    putFile(PlayersFileName, playersFile({}));
    // A readable file without records counts as a failure too, and the deleted list stays null
    // instead of becoming an empty list.
    EXPECT_FALSE(ensureDeletedList(pool, port)) << "no records";
    EXPECT_EQ(pool.deleted, nullptr);

    putSixPlayers();
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    ASSERT_TRUE(ensureDeletedList(pool, port));
    EXPECT_EQ(names(*pool.deleted), (std::vector<std::string>{"DAN", "cons"}));

    // Another pool's file becomes current: its save must not take this file's deleted
    // players along.
    putFile("OTHER.DTW", playersFile({{"CONS", true}, {"EVE", true}}));
    pool.PlayersFilePath = "OTHER.DTW";
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    // The load has dropped the list taken from the first file. Had it stayed, the save below would
    // write "DAN" and "cons" into OTHER.DTW.
    EXPECT_EQ(pool.deleted, nullptr);
    ASSERT_TRUE(SavePlayersFile(pool));
    EXPECT_EQ(stored("OTHER.DTW"),
              (std::vector<std::pair<std::string, int>>{{"CONS", 1}, {"EVE", 1}}));
    EXPECT_EQ(stored(PlayersFileName).size(), 6u);
}

} // namespace
} // namespace varno
