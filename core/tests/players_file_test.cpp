#include "core/players_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/tests/scratch_dir.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::ScriptedPort;

std::unique_ptr<PlayerRecord> player(const char* name, bool active, const char* fullName = "") {
    auto record = std::make_unique<PlayerRecord>(name, active);
    record->setText(PlayerRecord::FullName, fullName);
    return record;
}

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void putFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A players file of these records, in the order given (not re-sorted, repeats kept).
Bytes playersFile(std::vector<std::unique_ptr<Streamable>> items) {
    PlayerList list;
    for (auto& item : items)
        list.insertAt(list.count(), std::move(item));
    MemoryDevice device;
    EXPECT_TRUE(writePlayersFile(device, list));
    return device.bytes();
}

Bytes playersFile(std::initializer_list<std::pair<const char*, bool>> names) {
    std::vector<std::unique_ptr<Streamable>> items;
    for (auto [name, active] : names)
        items.push_back(player(name, active));
    return playersFile(std::move(items));
}

// Pool name and active byte of every record stored in a file.
std::vector<std::pair<std::string, int>> stored(const std::string& path) {
    MemoryDevice device(fileBytes(path));
    std::vector<std::pair<std::string, int>> out;
    for (auto& record : readStoredPlayers(device, true).records)
        out.emplace_back(record->poolName(), record->activeByte());
    return out;
}

std::vector<std::string> names(const PlayerList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.count(); ++i)
        out.push_back(list.player(i).poolName());
    return out;
}

// A device that takes only so many bytes, as a disk that fills up.
class CappedDevice final : public ByteDevice {
public:
    CappedDevice(ByteDevice& inner, std::size_t room) : inner_(inner), room_(room) {}
    std::size_t read(void* data, std::size_t n) override { return inner_.read(data, n); }
    std::size_t write(const void* data, std::size_t n) override {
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

// Each test runs in a fresh working directory, where PLAYERS.DTW and PLAYERS.OLD go.
class PlayersFile : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    // Three active players, the consensus player and two deleted ones.
    void putSixPlayers(const std::string& path = PlayersFileName) {
        putFile(path, playersFile({{"AL", true},
                                   {"BOB", true},
                                   {"CONS", true},
                                   {"DAN", false},
                                   {"ZED", true},
                                   {"cons", false}}));
    }

    const testing::ScratchDir dir_{"players"};
    fs::path previous_;
    Pool pool;
};

TEST_F(PlayersFile, CreateWritesTheConsensusPlayerAlone) {
    ASSERT_TRUE(CreatePlayersFile(pool));
    Bytes bytes = fileBytes(PlayersFileName);
    ASSERT_EQ(bytes.size(), 557u);
    Bytes head = {0x05, 0x00, 'U',  'I',  'O',  'G',  'D',  0xEA, 0x03,
                  0x01, 0x00, 0x14, 0x00, 0x0A, 0x00, 0xEB, 0x03};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 17), head);
    EXPECT_EQ(bytes.back(), 0);
    ASSERT_EQ(pool.players->count(), 1u);
    EXPECT_TRUE(pool.players->player(0).isConsensus());

    ScriptedPort port;
    EXPECT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(names(*pool.players), std::vector<std::string>{"CONS"});
}

TEST_F(PlayersFile, LoadKeepsActivePlayersAndSaveWritesDeletedOnesBackInOrder) {
    putSixPlayers();
    ScriptedPort port;
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(names(*pool.players), (std::vector<std::string>{"AL", "BOB", "CONS", "ZED"}));
    EXPECT_EQ(pool.players->ActivePlayerCount(), 3);
    EXPECT_EQ(pool.deleted, nullptr);

    pool.players->find("BOB")->week(2).tiebreaker = 41;
    ASSERT_TRUE(SavePlayersFile(pool));
    EXPECT_EQ(fileBytes(PlayersFileName).size(), 16u + 541u * 6u);
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{
                  {"AL", 1}, {"BOB", 1}, {"CONS", 1}, {"DAN", 0}, {"ZED", 1}, {"cons", 0}}));
    ASSERT_NE(pool.deleted, nullptr);
    EXPECT_EQ(names(*pool.deleted), (std::vector<std::string>{"DAN", "cons"}));

    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(pool.players->find("BOB")->tiebreaker(2), 41);
}

TEST_F(PlayersFile, DeletedRecordNamedLikeAnActivePlayerIsDroppedAtTheNextSave) {
    putFile(PlayersFileName, playersFile({{"BOB", false}, {"BOB", true}, {"CONS", true}}));
    ScriptedPort port;
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    ASSERT_TRUE(SavePlayersFile(pool));
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{{"BOB", 1}, {"CONS", 1}}));
}

TEST_F(PlayersFile, WriteAsWritesActivePlayersOnlyAndAsksBeforeReplacingAFile) {
    putSixPlayers();
    ScriptedPort port;
    ASSERT_FALSE(LoadPlayersFile(pool, port));

    pool.PlayersFilePath = "COPY.DTW";
    ASSERT_TRUE(WritePlayersFileAs(pool, port));
    EXPECT_EQ(fileBytes("COPY.DTW").size(), 16u + 541u * 4u);
    EXPECT_EQ(stored("COPY.DTW").size(), 4u);

    std::string full = (dir_.path() / "OTHER.DTW").string();
    putFile(full, {1, 2, 3});
    pool.PlayersFilePath = full;
    port.expectBeep().expectMessage(full + " already exists. Overwrite?", MessageIcon::Question,
                                    MessageButtons::YesNo, Answer::No);
    EXPECT_FALSE(WritePlayersFileAs(pool, port));
    EXPECT_EQ(fileBytes(full), (Bytes{1, 2, 3}));

    port.expectBeep().expectMessage(full + " already exists. Overwrite?", MessageIcon::Question,
                                    MessageButtons::YesNo, Answer::Yes);
    EXPECT_TRUE(WritePlayersFileAs(pool, port));
    EXPECT_EQ(fileBytes(full).size(), 16u + 541u * 4u);
}

TEST_F(PlayersFile, MissingFileAsksTheStartUpQuestion) {
    struct Case {
        int reply;
        bool stops;
        bool created;
    } cases[] = {
        {PlayersQuestionYes, false, true}, {PlayersQuestionNo, true, false}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        fs::remove(PlayersFileName);
        Pool fresh;
        ScriptedPort port;
        port.expectChoice("PLAYERS_Q", c.reply);
        if (c.stops)
            port.expectMessage("VARNO requires a PLAYERS.DTW file.  Aborting program.",
                               MessageIcon::Information);
        EXPECT_EQ(LoadPlayersFile(fresh, port), c.stops);
        EXPECT_EQ(fs::exists(PlayersFileName), c.created);
        ASSERT_EQ(port.choices().size(), 1u);
        const ChoiceDialog& asked = port.choices()[0];
        EXPECT_EQ(asked.caption, "VARNO for Windows");
        EXPECT_EQ(asked.lines,
                  (std::vector<std::string>{"PLAYERS.DTW Not Found.", "Create new players file?"}));
        EXPECT_EQ(asked.buttons, (std::vector<std::pair<int, std::string>>{
                                     {6, "Yes"}, {7, "No"}, {1, "Browse..."}}));
    }
}

TEST_F(PlayersFile, CreationThatCannotWriteSaysSoAndStops) {
    pool.PlayersFilePath = "missing/PLAYERS.DTW";
    ScriptedPort port;
    port.expectChoice("PLAYERS_Q", PlayersQuestionYes)
        .expectBeep()
        .expectMessage("missing/PLAYERS.DTW could not be created. Aborting.", MessageIcon::Stop);
    EXPECT_TRUE(LoadPlayersFile(pool, port));
    EXPECT_FALSE(fs::exists("missing"));
}

TEST_F(PlayersFile, AFileThatIsThereButCannotBeReadIsNeverOfferedForReplacing) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a link to itself");
        if (folder)
            fs::create_directory(PlayersFileName);
        else
            fs::create_symlink(PlayersFileName, PlayersFileName);
        Pool fresh;
        ScriptedPort port;
        port.expectBeep().expectMessage(
            std::string(PlayersFileName) + " cannot be read: " +
                (folder ? "Is a directory" : "Too many levels of symbolic links") +
                ".\nIt is left as it is. Correct this, then restart VARNO.",
            MessageIcon::Stop);
        EXPECT_TRUE(LoadPlayersFile(fresh, port));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(PlayersFileName)) ||
                    fs::is_symlink(PlayersFileName));
        fs::remove(PlayersFileName);
    }
}

TEST_F(PlayersFile, BrowseTakesTheChosenFileAndRefusesTheScheduleFile) {
    putSixPlayers("pool2.dtw");
    std::string chosen = (dir_.path() / "pool2.dtw").string();
    ScriptedPort port;
    port.expectChoice("PLAYERS_Q", PlayersQuestionBrowse)
        .expectFile("Find Players File", (dir_.path() / "data" / "nflsched.dtw").string())
        .expectBeep()
        .expectChoice("PLAYERS_Q", PlayersQuestionBrowse)
        .expectFile("Find Players File", std::nullopt)
        .expectChoice("PLAYERS_Q", PlayersQuestionBrowse)
        .expectFile("Find Players File", chosen);
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(pool.PlayersFilePath, chosen);
    EXPECT_EQ(pool.players->count(), 4u);

    const FileDialog& request = port.fileDialogs().at(0);
    EXPECT_EQ(request.kind, FileDialog::Kind::Open);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "VARNO files (*.dtw)");
    EXPECT_EQ(request.filters[0].pattern, "*.dtw");
    EXPECT_EQ(request.filters[1].description, "All files (*.*)");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    EXPECT_EQ(request.defaultExtension, "dtw");
    EXPECT_EQ(request.initialName, "");
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_EQ(request.refusedNames, std::vector<std::string>{"NFLSCHED.DTW"});
}

// An old file of three players: the consensus player, one with a full identity and
// weekly data, and one deleted.
Bytes obsoleteFile(std::size_t records = 3) {
    LegacyPlayerList list;
    const char* poolNames[] = {"CONS", "BOB", "OLD"};
    for (std::size_t i = 0; i < records; ++i) {
        PlayerRecord identity(poolNames[i], true);
        if (i == 1)
            identity.setIdentity("Bob Smith", "Elm St", "555-1", "555-2");
        auto old = std::make_unique<LegacyPlayerRecord>();
        old->setTextArea(identity.textArea());
        old->setActiveByte(i == 2 ? 0 : 1);
        old->oldWeeks().fill(0x33);
        list.insert(std::move(old));
    }
    MemoryDevice device;
    {
        ObjectStream out(device, TypeRegistry::mainProgram());
        out.writeObject(&list);
    }
    return device.bytes();
}

const char* const ObsoleteQuestion =
    "The PLAYERS.DTW file is obsolete.\r\nConvert to ver. 2.5/3.0 format?";

TEST_F(PlayersFile, ConvertsAnObsoleteFileKeepingTheOldOneAsPlayersOld) {
    Bytes old = obsoleteFile();
    putFile(PlayersFileName, old);
    ScriptedPort port;
    port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, Answer::Yes)
        .expectMessage("There are 3 new players' records", MessageIcon::None)
        .expectMessage("Your obsolete file has been saved as PLAYERS.OLD and a new PLAYERS.DTW "
                       "created containing the same player name and id info.",
                       MessageIcon::Information);
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(fileBytes(ObsoletePlayersCopyName), old);
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{{"BOB", 1}, {"CONS", 1}, {"OLD", 0}}));

    EXPECT_EQ(names(*pool.players), (std::vector<std::string>{"BOB", "CONS"}));
    const PlayerRecord& bob = *pool.players->find("BOB");
    EXPECT_EQ(bob.fullName(), "Bob Smith");
    EXPECT_EQ(bob.address(), "Elm St");
    EXPECT_EQ(bob.phone(), "555-1");
    EXPECT_EQ(bob.fax(), "555-2");
    for (int w = 1; w <= 18; ++w)
        EXPECT_EQ(bob.week(w), WeekPicks{}) << "week " << w;
}

TEST_F(PlayersFile, ObsoleteFileThatIsNotConvertedStaysAsItWas) {
    struct Case {
        const char* what;
        Bytes file;
        Answer reply;
        const char* lastMessage;
        MessageIcon icon;
        bool copied;
    } cases[] = {
        {"refused", obsoleteFile(), Answer::No,
         "PLAYERS.DTW required for VARNO operation. Aborting.", MessageIcon::Stop, false},
        {"decodes to nothing", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'}, Answer::Yes,
         "OldPlayers not created", MessageIcon::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(ObsoletePlayersCopyName);
        putFile(PlayersFileName, c.file);
        ScriptedPort port;
        port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, c.reply)
            .expectMessage(c.lastMessage, c.icon);
        EXPECT_TRUE(LoadPlayersFile(pool, port));
        EXPECT_EQ(fileBytes(PlayersFileName), c.file);
        EXPECT_EQ(fs::exists(ObsoletePlayersCopyName), c.copied);
    }
}

TEST_F(PlayersFile, ObsoleteFileOfOnePlayerLeavesASignatureThatLoadsAsAnEmptyList) {
    putFile(PlayersFileName, obsoleteFile(1));
    ScriptedPort port;
    port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, Answer::Yes)
        .expectMessage("There are 1 new players' records", MessageIcon::None);
    EXPECT_TRUE(LoadPlayersFile(pool, port));
    EXPECT_EQ(fileBytes(PlayersFileName), (Bytes{0x05, 0x00, 'U', 'I', 'O', 'G', 'D'}));

    ScriptedPort nextStart;
    ASSERT_FALSE(LoadPlayersFile(pool, nextStart));
    EXPECT_EQ(pool.players->count(), 0u);
    EXPECT_EQ(pool.players->ActivePlayerCount(), 0);
}

TEST_F(PlayersFile, DamagedFileLoadsWhatPrecedesTheDamage) {
    Bytes good = playersFile({{"AL", true}, {"BOB", true}, {"CAL", true}});
    const std::size_t third = 15 + 541 * 2;
    Bytes cutInWeeks(good.begin(), good.begin() + third + 2 + 1 + 196 + 100);
    Bytes unknownType = good;
    unknownType[third] = 0x77;
    unknownType[third + 1] = 0x77;
    Bytes countTooHigh = good;
    countTooHigh[9] = 0xFF;
    countTooHigh[10] = 0x7F;
    std::vector<std::unique_ptr<Streamable>> mixed;
    mixed.push_back(player("AL", true));
    mixed.push_back(std::make_unique<GameRecord>());
    mixed.push_back(nullptr);
    mixed.push_back(player("CAL", true));

    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> loaded;
    } cases[] = {
        {"cut inside the last record", cutInWeeks, {"AL", "BOB", "CAL"}},
        {"unknown type id", unknownType, {"AL", "BOB"}},
        {"count above what is there", countTooHigh, {"AL", "BOB", "CAL"}},
        {"foreign and absent items", playersFile(std::move(mixed)), {"AL", "CAL"}},
        {"signature only", Bytes(good.begin(), good.begin() + 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(PlayersFileName, c.file);
        ScriptedPort port;
        ASSERT_FALSE(LoadPlayersFile(pool, port));
        EXPECT_EQ(names(*pool.players), c.loaded);
    }
    // The weeks of the record cut short read as zeros.
    putFile(PlayersFileName, cutInWeeks);
    ScriptedPort port;
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(pool.players->find("CAL")->tiebreaker(1), 0);
}

TEST_F(PlayersFile, FailedSaveLeavesThePreviousFileWhole) {
    putSixPlayers();
    Bytes before = fileBytes(PlayersFileName);
    ScriptedPort port;
    ASSERT_FALSE(LoadPlayersFile(pool, port));

    // The disk fills up part-way through the records.
    EXPECT_FALSE(saveFileAtomically(PlayersFileName, [&](ByteDevice& device) {
        CappedDevice full(device, 1500);
        return writePlayersFile(full, *pool.players);
    }));
    EXPECT_EQ(fileBytes(PlayersFileName), before);

    // Without a player list nothing is written over the file.
    auto players = std::move(pool.players);
    EXPECT_FALSE(SavePlayersFile(pool));
    EXPECT_EQ(fileBytes(PlayersFileName), before);
    pool.players = std::move(players);

    // A file that cannot be created: false from every writer, the list stays in memory.
    pool.PlayersFilePath = "missing/PLAYERS.DTW";
    EXPECT_FALSE(SavePlayersFile(pool));
    EXPECT_FALSE(WritePlayersFileAs(pool, port));
    EXPECT_FALSE(CreatePlayersFile(pool));
    EXPECT_EQ(names(*pool.players), std::vector<std::string>{"CONS"});
}

TEST_F(PlayersFile, DeletedListComesFromTheCurrentFileOnly) {
    ScriptedPort port;
    EXPECT_FALSE(ensureDeletedList(pool)) << "no file";
    putFile(PlayersFileName, playersFile({}));
    EXPECT_FALSE(ensureDeletedList(pool)) << "no records";
    EXPECT_EQ(pool.deleted, nullptr);

    putSixPlayers();
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    ASSERT_TRUE(ensureDeletedList(pool));
    EXPECT_EQ(names(*pool.deleted), (std::vector<std::string>{"DAN", "cons"}));

    // Another pool's file becomes current: its save must not take this file's deleted
    // players along.
    putFile("OTHER.DTW", playersFile({{"CONS", true}, {"EVE", true}}));
    pool.PlayersFilePath = "OTHER.DTW";
    ASSERT_FALSE(LoadPlayersFile(pool, port));
    EXPECT_EQ(pool.deleted, nullptr);
    ASSERT_TRUE(SavePlayersFile(pool));
    EXPECT_EQ(stored("OTHER.DTW"),
              (std::vector<std::pair<std::string, int>>{{"CONS", 1}, {"EVE", 1}}));
    EXPECT_EQ(stored(PlayersFileName).size(), 6u);
}

} // namespace
} // namespace varno
