// SPDX-License-Identifier: MIT
#include "core/damaged_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/players_file.h"
#include "core/players_load.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::fileBytes;
using testing::names;
using testing::playersFile;
using testing::putFile;
using testing::ScriptedPort;
using testing::stored;

// Checks what happens when a players file is damaged: the readable players are loaded, the file is
// copied as found under a free name, the user is told, and later saves are allowed only if a copy
// exists. The tests build a whole file in a scratch folder, damage chosen bytes, then load or save
// through a Pool and compare the message, the players and the files left behind. The Pool stands
// for one session: it remembers which damage was already copied and told, so a new Pool starts a
// new session.
TEST(DamagedCopyNames, BesideTheFileInItsOwnLetterCase) {
    // The extension decides the letter case: dtw gives bad, while Dtw and 2 give BAD, even after a
    // lower-case name. A name without an extension decides by its own letters. There are ten
    // names, BAD and then BA1 to BA9, in the order they are tried.
    struct Case {
        const char* path;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {"POOL2.DTW", "POOL2.BAD", "POOL2.BA1", "POOL2.BA9"},
        {"/pools/pool2.dtw", "/pools/pool2.bad", "/pools/pool2.ba1", "/pools/pool2.ba9"},
        {"Pools/Pool.Dtw", "Pools/Pool.BAD", "Pools/Pool.BA1", "Pools/Pool.BA9"},
        {"PLAYERS", "PLAYERS.BAD", "PLAYERS.BA1", "PLAYERS.BA9"},
        {"players", "players.bad", "players.ba1", "players.ba9"},
        {"pool.2", "pool.BAD", "pool.BA1", "pool.BA9"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names = damagedCopyNames(c.path);
        ASSERT_EQ(names.size(), 10u) << c.path;
        EXPECT_EQ(names[0], c.first);
        EXPECT_EQ(names[1], c.second);
        EXPECT_EQ(names[9], c.last);
    }
}

std::string toldText(const std::string& name, int count, const std::string& copy) {
    return name + " is damaged: " + std::to_string(count) + " players could be read. " +
           "A copy of the file as found is kept as " + copy + ".";
}

std::string noCopyText(const std::string& name, int count) {
    // The last sentence is a promise to the user, which WithoutACopyTheFileIsNeverSavedOver holds
    // the program to.
    return name + " is damaged: " + std::to_string(count) +
           " players could be read. No copy of it could be kept, so it will not be saved over.";
}

// Record i of a players file starts at 15 + 541 i with its type id.
constexpr std::size_t recordAt(std::size_t i) {
    // The 15 bytes are the signature of 7 and the list's type id, count, limit and delta of 2
    // each. Record 3 thus starts at 15 + 1623 = 1638.
    return 15 + 541 * i;
}

// Tests name files without a folder, and those names lead into the scratch folder that dir_ stands
// for.
class DamagedPlayersFile : public testing::PlayersFolder {
protected:
    // AL, BOB, CONS, DAN (deleted), ZED, cons (deleted).
    static Bytes six() {
        // The order matters, because tests damage records by index: DAN is record 3 and ZED record
        // 4. CONS is the consensus player, but the deleted "cons" counts as an ordinary one.
        return playersFile({{"AL", true},
                            {"BOB", true},
                            {"CONS", true},
                            {"DAN", false},
                            {"ZED", true},
                            {"cons", false}});
    }
    static Bytes withUnknownRecordType() {
        Bytes bytes = six();
        // Gives DAN the type id 0x1234, low byte first, without changing the file's size. Reading
        // ends there, so AL, BOB and CONS are kept and ZED is lost although its bytes are whole.
        // The user is told of 2 players, as the consensus is not counted.
        bytes[recordAt(3)] = 0x34;
        bytes[recordAt(3) + 1] = 0x12;
        return bytes;
    }
    std::size_t filesInFolder() const {
        // Folders count as well as files; the default-constructed iterator marks the end.
        return std::size_t(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }
};

TEST_F(DamagedPlayersFile, LoadKeepsWhatPrecedesTheDamageAfterCopyingTheFileAsFound) {
    // A cut 300 bytes into record 4 still keeps ZED, so AL, BOB, DAN and ZED make 4. Byte 9 is the
    // low byte of the list's count, after the signature and the type id: 8 gives the five players
    // besides CONS, while 4 ends the list after DAN and gives 3. The last case keeps the 7 bytes
    // of the signature and puts a game record where the list belongs.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        int told; // players as the user counts them: deleted ones in, the consensus out
        std::vector<std::string> active;
    } cases[] = {
        {"a record of an unregistered type",
         [](Bytes& b) {
             b[recordAt(3)] = 0x34;
             b[recordAt(3) + 1] = 0x12;
         },
         2,
         {"AL", "BOB", "CONS"}},
        {"a record's type id zeroed",
         [](Bytes& b) { b[recordAt(3)] = b[recordAt(3) + 1] = 0; },
         2,
         {"AL", "BOB", "CONS"}},
        {"cut inside a record",
         [](Bytes& b) { b.resize(recordAt(4) + 300); },
         4,
         {"AL", "BOB", "CONS", "ZED"}},
        {"a stored count above its records",
         [](Bytes& b) { b[9] = 8; },
         5,
         {"AL", "BOB", "CONS", "ZED"}},
        {"a stored count below its records", [](Bytes& b) { b[9] = 4; }, 3, {"AL", "BOB", "CONS"}},
        {"a game record in place of the list",
         [](Bytes& b) {
             b.resize(7);
             b.insert(b.end(), {0xEC, 0x03, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left from the last case holds other bytes and would push this case's copy on to
        // PLAYERS.BA1.
        fs::remove("PLAYERS.BAD");
        Bytes damaged = six();
        c.damage(damaged);
        putFile(PlayersFileName, damaged);
        Pool fresh;
        ScriptedPort port;
        port.expectMessage(toldText("PLAYERS.DTW", c.told, "PLAYERS.BAD"),
                           MessageIcon::Exclamation);
        ASSERT_EQ(LoadPlayersFile(fresh, port), PlayersFileLoad::Loaded);
        EXPECT_EQ(names(*fresh.players), c.active);
        EXPECT_EQ(fileBytes("PLAYERS.BAD"), damaged);
        // Loading alone must not repair or rewrite the file.
        EXPECT_EQ(fileBytes(PlayersFileName), damaged);
    }
}

TEST_F(DamagedPlayersFile, FilesThatLoadCleanlyAreNeitherCopiedNorToldOf) {
    Bytes fresh;
    {
        // The inner scope ends this session before the file it made is loaded by others.
        Pool created;
        ASSERT_TRUE(CreatePlayersFile(created));
        fresh = fileBytes(PlayersFileName);
    }
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"six players", six()},
        {"a new file", fresh},
        {"the signature alone, as a conversion of one player leaves it",
         Bytes{0x05, 0x00, 'U', 'I', 'O', 'G', 'D'}},
        {"an empty list", playersFile({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(PlayersFileName, c.bytes);
        Pool loaded;
        ScriptedPort silent;
        ASSERT_EQ(LoadPlayersFile(loaded, silent), PlayersFileLoad::Loaded);
        // Just the players file itself, so no copy was made.
        EXPECT_EQ(filesInFolder(), 1u);
    }
}

TEST_F(DamagedPlayersFile, ToldOnceASessionAndSavedOverOnceCopied) {
    const Bytes damaged = withUnknownRecordType();
    putFile(PlayersFileName, damaged);
    ScriptedPort startUp;
    startUp.expectMessage(toldText("PLAYERS.DTW", 2, "PLAYERS.BAD"), MessageIcon::Exclamation);
    ASSERT_EQ(LoadPlayersFile(pool, startUp), PlayersFileLoad::Loaded);

    // A new port on the same Pool expects no message: neither a second load nor reading the
    // deleted list may tell of the same damage again.
    ScriptedPort again;
    ASSERT_EQ(LoadPlayersFile(pool, again), PlayersFileLoad::Loaded);
    ASSERT_TRUE(ensureDeletedList(pool, again));
    EXPECT_EQ(filesInFolder(), 2u) << "one copy of one damage";

    pool.players->find("BOB")->week(1).tiebreaker = 30;
    ASSERT_TRUE(SavePlayersFile(pool));
    // DAN, ZED and the deleted "cons" came at or after the damage, so the saved file lacks them;
    // from here on they exist only in the copy.
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{{"AL", 1}, {"BOB", 1}, {"CONS", 1}}));
    EXPECT_EQ(fileBytes("PLAYERS.BAD"), damaged);

    // The next session finds a whole file.
    Pool next;
    ScriptedPort nextStart;
    ASSERT_EQ(LoadPlayersFile(next, nextStart), PlayersFileLoad::Loaded);
    EXPECT_EQ(next.players->find("BOB")->tiebreaker(1), 30);
}

TEST_F(DamagedPlayersFile, ACopyHoldingOtherBytesIsNeverReplaced) {
    const Bytes damaged = withUnknownRecordType();
    // A name in before that ends in a slash is made as a folder. The expected number of entries
    // covers the damaged file, what was there before and a new copy, if one is made: with the same
    // damage already copied it stays at 2, because that copy is used again.
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<std::string, Bytes>> before;
        std::string copy;
        std::size_t files; // in the folder afterwards
    } cases[] = {
        {"an older copy of other damage",
         "PLAYERS.DTW",
         {{"PLAYERS.BAD", Bytes{1, 2, 3}}},
         "PLAYERS.BA1",
         3},
        {"two older copies",
         "PLAYERS.DTW",
         {{"PLAYERS.BAD", Bytes{1}}, {"PLAYERS.BA1", Bytes{2}}},
         "PLAYERS.BA2",
         4},
        {"the same damage copied by an earlier session",
         "PLAYERS.DTW",
         {{"PLAYERS.BAD", damaged}},
         "PLAYERS.BAD",
         2},
        {"a damaged file that bears the copy's name", "POOL.BAD", {}, "POOL.BA1", 2},
        {"a folder in the way", "PLAYERS.DTW", {{"PLAYERS.BAD/", {}}}, "PLAYERS.BA1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied so that the count at the end holds this case's entries alone.
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            fs::remove_all(entry.path());
        for (const auto& [name, bytes] : c.before) {
            if (name.back() == '/')
                fs::create_directory(name);
            else
                putFile(name, bytes);
        }
        // In the POOL.BAD case the first copy name is the damaged file itself. Its bytes match,
        // but it must not pass for its own copy, since the next save would write over it.
        putFile(c.file, damaged);
        Pool loaded;
        loaded.PlayersFilePath = c.file;
        ScriptedPort port;
        port.expectMessage(toldText(c.file, 2, c.copy), MessageIcon::Exclamation);
        ASSERT_EQ(LoadPlayersFile(loaded, port), PlayersFileLoad::Loaded);
        EXPECT_EQ(fileBytes(c.copy), damaged);
        for (const auto& [name, bytes] : c.before) {
            // A folder has no bytes to compare.
            if (name.back() != '/') {
                EXPECT_EQ(fileBytes(name), bytes) << name;
            }
        }
        EXPECT_EQ(filesInFolder(), c.files);
    }
}

TEST_F(DamagedPlayersFile, WithoutACopyTheFileIsNeverSavedOver) {
    const Bytes damaged = withUnknownRecordType();
    struct Case {
        const char* what;
        bool everyNameTaken;
        bool readOnlyFolder;
    } cases[] = {
        {"every copy name taken", true, false},
        {"a folder that takes no new file around a writable file", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives back the right to write, without which a folder made read-only by an earlier case
        // could not be emptied.
        fs::permissions(dir_.path(), fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            fs::remove_all(entry.path());
        putFile(PlayersFileName, damaged);
        // With ten names holding a foreign byte, there is no free name and no copy that could be
        // used again.
        if (c.everyNameTaken)
            for (const std::string& name : damagedCopyNames(PlayersFileName))
                putFile(name, Bytes{9});
        // GTEST_SKIP leaves the whole test, not just this case, so the read-only case has to stay
        // last for the other to run as root too.
        if (c.readOnlyFolder) {
            // The system lets an administrator create files anyway.
            if (::geteuid() == 0)
                GTEST_SKIP() << "runs as root: a read-only folder takes new files";
            fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        }
        Pool loaded;
        ScriptedPort port;
        port.expectMessage(noCopyText("PLAYERS.DTW", 2), MessageIcon::Exclamation);
        ASSERT_EQ(LoadPlayersFile(loaded, port), PlayersFileLoad::Loaded);

        // Unsaved changes must not get round the refusal. Saving, writing through the port and
        // creating a new file are each turned down, and the damaged bytes stay as they are.
        loaded.PlayersDirty = true;
        EXPECT_FALSE(SavePlayersFile(loaded));
        EXPECT_FALSE(WritePlayersFileAs(loaded, port));
        EXPECT_FALSE(CreatePlayersFile(loaded));
        EXPECT_EQ(fileBytes(PlayersFileName), damaged);
        // Another players file of the same session is saved as ever.
        loaded.PlayersFilePath =
            (dir_.path().parent_path() / (dir_.path().filename().string() + "-other.DTW")).string();
        // The refusal belongs to the damaged file's path, not to the session. The other file lies
        // beside the scratch folder, which may be read-only at this point, and so has to be
        // removed by hand.
        EXPECT_TRUE(SavePlayersFile(loaded));
        fs::remove(loaded.PlayersFilePath);
    }
}

// Damage that appears while the program runs is found by whatever reads the file next,
// also after this session saved the file itself.
TEST_F(DamagedPlayersFile, DamageFoundAfterTheLoadIsCopiedBeforeTheSaveAndToldByTheNextRead) {
    // The save has no port to speak through, so it copies the damaged file and writes the new one
    // in silence. The reload then tells of that damage, with its count of 2, although the file on
    // disk is whole again.
    const auto saveThenReload = [](Pool& p, ScriptedPort& port) {
        ASSERT_TRUE(SavePlayersFile(p));
        EXPECT_TRUE(port.log().empty()) << "a save asks nothing";
        EXPECT_EQ(LoadPlayersFile(p, port), PlayersFileLoad::Loaded);
    };
    struct Case {
        const char* what;
        bool savedBefore; // the session saved the file before it was damaged
        std::function<void(Pool&, ScriptedPort&)> read;
    } cases[] = {
        {"a save, then the reload", false, saveThenReload},
        {"a second save, then the reload", true, saveThenReload},
        {"the deleted list", false,
         [](Pool& p, ScriptedPort& port) { ensureDeletedList(p, port); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove("PLAYERS.BAD");
        putFile(PlayersFileName, six());
        Pool loaded;
        ScriptedPort startUp;
        ASSERT_EQ(LoadPlayersFile(loaded, startUp), PlayersFileLoad::Loaded);
        // After its own save the session knows the file's bytes, and must still notice that they
        // have changed since.
        if (c.savedBefore) {
            ASSERT_TRUE(SavePlayersFile(loaded));
        }

        const Bytes damaged = withUnknownRecordType();
        putFile(PlayersFileName, damaged);
        ScriptedPort port;
        port.expectMessage(toldText("PLAYERS.DTW", 2, "PLAYERS.BAD"), MessageIcon::Exclamation);
        c.read(loaded, port);
        // Shows that the message really came, not merely that no other did.
        EXPECT_TRUE(port.done());
        EXPECT_EQ(fileBytes("PLAYERS.BAD"), damaged);
    }
}

// The save knows a file as this session wrote it by its bytes, compared a piece at a time:
// damage anywhere in a large file, its size kept, is still found and copied.
TEST_F(DamagedPlayersFile, DamageInALargeFileThisSessionWroteIsFoundByTheNextSave) {
    std::vector<std::unique_ptr<Streamable>> records;
    std::vector<std::string> names;
    // Numbers from 1000 to 1399 have the same length, so the names are in key order as they are
    // made.
    for (int i = 0; i < 400; ++i)
        names.push_back("P" + std::to_string(1000 + i));
    for (const std::string& name : names)
        records.push_back(testing::player(name.c_str(), true));
    putFile(PlayersFileName, testing::playersFile(std::move(records)));
    // These records start at bytes 556, 70345 and 215874 of a file of 216415, so the damage lies
    // near the start, further in and in the last record.
    for (std::size_t record : {std::size_t(1), std::size_t(130), std::size_t(399)}) {
        SCOPED_TRACE(record);
        fs::remove("PLAYERS.BAD");
        Pool pool;
        ScriptedPort port;
        ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
        ASSERT_TRUE(ensureDeletedList(pool, port));
        ASSERT_TRUE(SavePlayersFile(pool));
        // The second save meets a file that the first one wrote, so the session must take it for
        // its own and make no copy.
        ASSERT_TRUE(SavePlayersFile(pool));

        Bytes damaged = fileBytes(PlayersFileName);
        damaged[recordAt(record)] = 0x34;
        damaged[recordAt(record) + 1] = 0x12;
        putFile(PlayersFileName, damaged);
        // All 400 players are still in memory, so this save makes the file whole again and the
        // next round can load it without a message.
        ASSERT_TRUE(SavePlayersFile(pool));
        EXPECT_EQ(fileBytes("PLAYERS.BAD"), damaged);
    }
}

} // namespace
} // namespace varno
