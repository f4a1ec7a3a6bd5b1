// SPDX-License-Identifier: MIT
#include "core/players_load.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/players_file.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::fileBytes;
using testing::names;
using testing::putFile;
using testing::ScriptedPort;
using testing::stored;

class PlayersLoad : public testing::PlayersFolder {};

// Of the six records on disk, AL, BOB, CONS and ZED are active, and these four are what each
// successful write must contain.
TEST_F(PlayersLoad, WriteAsWritesActivePlayersOnlyAndAsksBeforeReplacingAFile) {
    putSixPlayers();
    ScriptedPort port;
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);

    pool.PlayersFilePath = "COPY.DTW";
    ASSERT_TRUE(WritePlayersFileAs(pool, port));
    // A file has 15 bytes before its records, 541 for each record and 1 after them: 16 + 2164 =
    // 2180 for four players.
    EXPECT_EQ(fileBytes("COPY.DTW").size(), 16u + 541u * 4u);
    // The helper lists deleted records too, so a count of four shows that DAN and the lower-case
    // cons were left out of the file.
    EXPECT_EQ(stored("COPY.DTW").size(), 4u);

    std::string full = (dir_.path() / "OTHER.DTW").string();
    // Three bytes are far shorter than a players file, so the checks below can tell an untouched
    // file from a replaced one.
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

// Yes creates the file and goes on to load it. No stops the program, and so does 2, which is not
// the number of one of the three buttons.
TEST_F(PlayersLoad, MissingFileAsksTheStartUpQuestion) {
    struct Case {
        int reply;
        bool stops;
        bool created;
    } cases[] = {
        {PlayersQuestionYes, false, true}, {PlayersQuestionNo, true, false}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The first case creates the file. Left in place, it would be found by the next case, and
        // the question would not be asked.
        fs::remove(PlayersFileName);
        Pool fresh;
        ScriptedPort port;
        port.expectChoice("PLAYERS_Q", c.reply);
        if (c.stops)
            port.expectMessage("VARNO requires a PLAYERS.DTW file.  Aborting program.",
                               MessageIcon::Information);
        EXPECT_EQ(LoadPlayersFile(fresh, port),
                  c.stops ? PlayersFileLoad::Stop : PlayersFileLoad::Loaded);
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

// The folder in the path does not exist, so the new file cannot be opened for writing. The load
// must report that and stop, and must not create the folder on the way.
TEST_F(PlayersLoad, CreationThatCannotWriteSaysSoAndStops) {
    pool.PlayersFilePath = "missing/PLAYERS.DTW";
    ScriptedPort port;
    port.expectChoice("PLAYERS_Q", PlayersQuestionYes)
        .expectBeep()
        .expectMessage("missing/PLAYERS.DTW could not be created. Aborting.", MessageIcon::Stop);
    EXPECT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Stop);
    EXPECT_FALSE(fs::exists("missing"));
}

// Something that has the file's name but cannot be opened must not count as absent, or answering
// Yes to the creation question could destroy it. A folder and a link that points to itself give
// two different system errors, and the message quotes the system's text for each.
TEST_F(PlayersLoad, AFileThatIsThereButCannotBeReadIsNeverOfferedForReplacing) {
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
        EXPECT_EQ(LoadPlayersFile(fresh, port), PlayersFileLoad::Stop);
        // The link's own status is read here, because following a link to itself ends in an error
        // instead of a file type.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(PlayersFileName)) ||
                    fs::is_symlink(PlayersFileName));
        // This removes the folder or the link itself, which frees the name for the second pass.
        fs::remove(PlayersFileName);
    }
}

// The question comes three times. The schedule file is refused with a beep, a cancelled file
// dialog returns to the question without one, and the third choice is loaded.
TEST_F(PlayersLoad, BrowseTakesTheChosenFileAndRefusesTheScheduleFile) {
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
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    // The chosen path replaces the one in the pool, so a later write that uses the pool's path
    // goes to this file.
    EXPECT_EQ(pool.PlayersFilePath, chosen);
    // Deleted players are dropped during the load, which leaves four of the six records.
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
    // The refused name is in capitals, yet data/nflsched.dtw was turned down above: the folder and
    // the letter case do not matter.
    EXPECT_EQ(request.refusedNames, std::vector<std::string>{"NFLSCHED.DTW"});
}

// An old file of three players: the consensus player, one with a full identity and
// weekly data, and one deleted.
Bytes obsoleteFile(std::size_t records = 3) {
    LegacyPlayerList list;
    // There are three names here, so records may be at most 3.
    const char* poolNames[] = {"CONS", "BOB", "OLD"};
    for (std::size_t i = 0; i < records; ++i) {
        // The text area is laid out by a current PlayerRecord and copied into the old record as a
        // block.
        PlayerRecord identity(poolNames[i], true);
        if (i == 1)
            identity.setIdentity("Bob Smith", "Elm St", "555-1", "555-2");
        auto old = std::make_unique<LegacyPlayerRecord>();
        old->setTextArea(identity.textArea());
        old->setActiveByte(i == 2 ? 0 : 1);
        // Filling the weeks with a value other than zero lets the conversion test see that they
        // are not carried over.
        old->oldWeeks().fill(0x33);
        list.insert(std::move(old));
    }
    MemoryDevice device;
    {
        // The stream is destroyed before the device's bytes are taken, so whatever it still writes
        // at its end is included.
        ObjectStream out(device, TypeRegistry::mainProgram());
        out.writeObject(&list);
    }
    return device.bytes();
}

const char* const ObsoleteQuestion =
    "The PLAYERS.DTW file is obsolete.\r\nConvert to ver. 2.5/3.0 format?";

TEST_F(PlayersLoad, ConvertsAnObsoleteFileKeepingTheOldOneAsPlayersOld) {
    Bytes old = obsoleteFile();
    putFile(PlayersFileName, old);
    ScriptedPort port;
    port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, Answer::Yes)
        .expectMessage("There are 3 new players' records", MessageIcon::None)
        .expectMessage("Your obsolete file has been saved as PLAYERS.OLD and a new PLAYERS.DTW "
                       "created containing the same player name and id info.",
                       MessageIcon::Information);
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(fileBytes(ObsoletePlayersCopyName), old);
    // The deleted player is converted as well and counts in the message's 3. The records went in
    // as CONS, BOB, OLD and come out in name order.
    EXPECT_EQ(stored(PlayersFileName),
              (std::vector<std::pair<std::string, int>>{{"BOB", 1}, {"CONS", 1}, {"OLD", 0}}));

    // The pool gets the active players only, so OLD is in the new file but not in this list.
    EXPECT_EQ(names(*pool.players), (std::vector<std::string>{"BOB", "CONS"}));
    const PlayerRecord& bob = *pool.players->find("BOB");
    EXPECT_EQ(bob.fullName(), "Bob Smith");
    EXPECT_EQ(bob.address(), "Elm St");
    EXPECT_EQ(bob.phone(), "555-1");
    EXPECT_EQ(bob.fax(), "555-2");
    // Names and identity survive the conversion, but the weeks start blank even though the old
    // ones were filled.
    for (int w = 1; w <= 18; ++w)
        EXPECT_EQ(bob.week(w), WeekPicks{}) << "week " << w;
}

TEST_F(PlayersLoad, ObsoleteFileThatIsNotConvertedStaysAsItWas) {
    struct Case {
        const char* what;
        Answer reply;
        bool oldCopyBlocked; // a folder stands where PLAYERS.OLD would go
        const char* lastMessage;
        MessageIcon icon;
    } cases[] = {
        {"refused", Answer::No, false, "PLAYERS.DTW required for VARNO operation. Aborting.",
         MessageIcon::Stop},
        {"no copy can be kept", Answer::Yes, true, "OldPlayers not created", MessageIcon::None},
    };
    const Bytes old = obsoleteFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(ObsoletePlayersCopyName);
        if (c.oldCopyBlocked)
            fs::create_directory(ObsoletePlayersCopyName);
        putFile(PlayersFileName, old);
        ScriptedPort port;
        port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, c.reply)
            .expectMessage(c.lastMessage, c.icon);
        EXPECT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Stop);
        EXPECT_EQ(fileBytes(PlayersFileName), old);
        EXPECT_EQ(fs::is_regular_file(ObsoletePlayersCopyName), false);
    }
}

// With a single old record the load reports 1 record but stops without the closing message, and
// the file is left with its seven signature bytes alone.
TEST_F(PlayersLoad, ObsoleteFileOfOnePlayerLeavesASignatureThatLoadsAsAnEmptyList) {
    putFile(PlayersFileName, obsoleteFile(1));
    ScriptedPort port;
    port.expectMessage(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo, Answer::Yes)
        .expectMessage("There are 1 new players' records", MessageIcon::None);
    EXPECT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Stop);
    EXPECT_EQ(fileBytes(PlayersFileName), (Bytes{0x05, 0x00, 'U', 'I', 'O', 'G', 'D'}));

    // The next load takes those seven bytes as a current file with no players, so no question or
    // message is scripted here.
    ScriptedPort nextStart;
    ASSERT_EQ(LoadPlayersFile(pool, nextStart), PlayersFileLoad::Loaded);
    EXPECT_EQ(pool.players->count(), 0u);
    EXPECT_EQ(pool.players->ActivePlayerCount(), 0);
}

} // namespace
} // namespace varno
