// SPDX-License-Identifier: MIT
// New, Open, Save As of the File menu: which file ends up current, and the fall-back to
// the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/folder_lock.h"
#include "core/format_text.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/tests/running_process.h"
#include "shell/players_file_commands.h"
#include "shell/pool_league.h"
#include "shell/tests/pool_folder.h"
#include "shell/tests/shipped_seasons.h"
#include "testing/scripted_port.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

// Starts each test with AL, BOB and the consensus player loaded from PLAYERS.DTW and the pool
// folder locked. The folder is declared first and so outlives the locks held in it.
class PlayersFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writePlayers({"AL", "BOB"});
        ASSERT_TRUE(locks.lockPool(".", port));
        ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    }
    std::string inFolder(const char* name) const { return (folder.path() / name).string(); }
    PoolFolder folder;
    ScriptedPort port;
    Pool pool;
    PoolLocks locks;
};

TEST_F(PlayersFileCommands, CancelledNewSavesThenReadsThePreviousFileBack) {
    // Changed in memory only. Finding 33 after the cancel shows that the list was saved before the
    // dialog and then read back from the file.
    pool.players->find("AL")->week(5).tiebreaker = 33;
    pool.PlayersDirty = true;
    port.expectFile("Save New Players File As", std::nullopt);
    newPlayersFile(pool, port, locks);
    EXPECT_EQ(pool.PlayersFilePath, "PLAYERS.DTW");
    ASSERT_TRUE(pool.players);
    // AL, BOB and the consensus player.
    EXPECT_EQ(pool.players->count(), 3u);
    EXPECT_EQ(pool.players->find("AL")->tiebreaker(5), 33);
    EXPECT_FALSE(pool.PlayersDirty);
}

TEST_F(PlayersFileCommands, NewFileHoldsOnlyTheConsensusPlayer) {
    port.expectFile("Save New Players File As", inFolder("OTHER.DTW"));
    newPlayersFile(pool, port, locks);
    EXPECT_EQ(pool.PlayersFilePath, inFolder("OTHER.DTW"));
    EXPECT_EQ(pool.players->count(), 1u);
    // 16 bytes and a single record of 541.
    EXPECT_EQ(folder.fileSize("OTHER.DTW"), 557u);
}

TEST_F(PlayersFileCommands, TheScheduleFileIsNeverTakenForAPlayersFile) {
    folder.writeSchedule();
    const auto scheduleSize = folder.fileSize("NFLSCHED.DTW");
    // The lower-case name is refused as well, so the comparison ignores case. There is only a
    // beep, and openPlayersFile still returns true because the previous file stays in use.
    port.expectFile("Find Players File", inFolder("nflsched.dtw")).expectBeep();
    EXPECT_TRUE(openPlayersFile(pool, port, locks));
    EXPECT_EQ(pool.PlayersFilePath, "PLAYERS.DTW");
    EXPECT_EQ(pool.players->count(), 3u);
    port.expectFile("Save Players File As", inFolder("NFLSCHED.DTW")).expectBeep();
    savePlayersFileAs(pool, port, locks);
    // An unchanged size shows that Save As did not write players over the schedule.
    EXPECT_EQ(folder.fileSize("NFLSCHED.DTW"), scheduleSize);
}

TEST_F(PlayersFileCommands, OpenMakesTheChosenFileCurrentOrEndsTheProgram) {
    Pool other;
    other.PlayersFilePath = inFolder("OTHER.DTW");
    // Makes a file with just the consensus player, so a count of 1 below proves that this file was
    // read and not the current one with 3.
    ASSERT_TRUE(CreatePlayersFile(other));
    port.expectFile("Find Players File", inFolder("OTHER.DTW"));
    EXPECT_TRUE(openPlayersFile(pool, port, locks));
    EXPECT_EQ(pool.players->count(), 1u);

    // A file that vanished between choosing and reading: the start-up question, No.
    port.expectFile("Find Players File", inFolder("GONE.DTW"))
        .expectChoice("PLAYERS_Q", 7)
        .expectMessage("VARNO requires a PLAYERS.DTW file.  Aborting program.",
                       MessageIcon::Information);
    pool.PlayersDirty = true;
    // False tells the caller to end the program, as no players file is left to work with.
    EXPECT_FALSE(openPlayersFile(pool, port, locks));
    EXPECT_FALSE(pool.PlayersDirty);
}

// A players file of the other league is told of by name and the pool keeps its own file:
// nothing is wrong with either, so the program does not end.
TEST_F(PlayersFileCommands, OpenOfAnotherLeaguesFileKeepsTheCurrentFile) {
    Pool nfl;
    nfl.schedule = PoolSchedule(leagueNfl());
    nfl.PlayersFilePath = inFolder("NFL.DTW");
    ASSERT_TRUE(CreatePlayersFile(nfl));
    const auto size = folder.fileSize("NFL.DTW");
    port.expectFile("Find Players File", inFolder("NFL.DTW"))
        .expectBeep()
        .expectMessage("NFL.DTW is a players file of the NFL (2002 on); this pool is of the "
                       "1995 league. It is left as it is.",
                       MessageIcon::Stop);
    EXPECT_TRUE(openPlayersFile(pool, port, locks));
    EXPECT_TRUE(port.done());
    EXPECT_EQ(pool.PlayersFilePath, "PLAYERS.DTW");
    ASSERT_TRUE(pool.players);
    EXPECT_EQ(pool.players->count(), 3u);
    EXPECT_EQ(folder.fileSize("NFL.DTW"), size);
}

TEST_F(PlayersFileCommands, SaveAsRefusedKeepsTheCurrentFile) {
    const Message warning{SaveAsWarning, MainCaption, MessageIcon::Question, MessageButtons::YesNo,
                          Answer::Yes};
    // The No comes first, while COPY.DTW does not exist yet, so its absence shows that nothing was
    // written before the question was answered.
    port.expectFile("Save Players File As", inFolder("COPY.DTW"))
        .expectMessage(warning, Answer::No);
    savePlayersFileAs(pool, port, locks);
    EXPECT_EQ(pool.PlayersFilePath, "PLAYERS.DTW");
    EXPECT_FALSE(folder.exists("COPY.DTW"));

    port.expectFile("Save Players File As", inFolder("COPY.DTW"))
        .expectMessage(warning, Answer::Yes);
    savePlayersFileAs(pool, port, locks);
    EXPECT_EQ(pool.PlayersFilePath, inFolder("COPY.DTW"));
    EXPECT_EQ(folder.fileSize("COPY.DTW"), 16u + 541u * 3u);
}

// The current file can no longer be written (its folder went away): New and Open must not
// drop the unsaved list, and none of the commands may fail without saying so.
TEST_F(PlayersFileCommands, UnsavedChangesThatCannotBeWrittenKeepTheCurrentFile) {
    struct Case {
        const char* name;
        std::function<void(Pool&, ScriptedPort&)> run;
    };
    const Case cases[] = {
        {"New", [this](Pool& p, ScriptedPort& s) { newPlayersFile(p, s, locks); }},
        {"Open", [this](Pool& p, ScriptedPort& s) { EXPECT_TRUE(openPlayersFile(p, s, locks)); }},
        {"Save", [](Pool& p, ScriptedPort& s) { savePlayersFile(p, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from the list on disk. This relies on the path being set back at the
        // end of the previous pass.
        ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
        // The folder "gone" is never made, so opening the file for writing fails.
        const std::string unwritable = inFolder("gone") + "/PLAYERS.DTW";
        pool.PlayersFilePath = unwritable;
        pool.players->find("AL")->week(5).tiebreaker = 33;
        pool.PlayersDirty = true;
        // No file dialog is scripted: New and Open must stop at the failed save, before the user
        // is asked for another file.
        port.expectBeep().expectMessage(changesKeptText(unwritable, "No such file or directory"),
                                        MessageIcon::Stop);
        c.run(pool, port);
        EXPECT_EQ(pool.PlayersFilePath, unwritable);
        ASSERT_TRUE(pool.players);
        EXPECT_EQ(pool.players->find("AL")->tiebreaker(5), 33);
        // Still up, so that a later save can try again once the folder is back.
        EXPECT_TRUE(pool.PlayersDirty);
        EXPECT_TRUE(port.done());
        pool.PlayersFilePath = "PLAYERS.DTW";
    }
}

// The players file's folder is locked like the pool folder: a folder another copy uses is
// refused as a cancelled dialog is, and the lock follows the file that ends up current.
class PlayersFolderLock : public PlayersFileCommands {
protected:
    void SetUp() override {
        PlayersFileCommands::SetUp();
        std::filesystem::create_directory(folder.path() / "other");
    }
    std::string inOther(const char* name) const {
        return (folder.path() / "other" / name).string();
    }
    std::string otherLock() const { return inOther(FolderLockFileName); }
    std::string otherLockText() const {
        std::ifstream in(otherLock(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Another running copy's lock.
    std::string holdOtherFolder() const {
        const std::string text = testing::lockTextOf(anotherCopy_);
        std::ofstream(otherLock(), std::ios::binary) << text;
        return text;
    }
    std::string refusal() const {
        return formatText(FolderInUseText, canonicalFolder(inOther("")).c_str(),
                          (canonicalFolder(inOther("")) + "/" + FolderLockFileName).c_str());
    }

private:
    const testing::RunningProcess anotherCopy_{true};
};

TEST_F(PlayersFolderLock, AFolderAnotherCopyUsesIsRefusedAndThePreviousFileKept) {
    Pool other;
    other.PlayersFilePath = inOther("OTHER.DTW");
    ASSERT_TRUE(CreatePlayersFile(other));
    const std::string held = holdOtherFolder();
    // Taken before the commands run, to show afterwards that none of them wrote to the file in the
    // refused folder.
    const auto otherSize = std::filesystem::file_size(inOther("OTHER.DTW"));
    struct Case {
        const char* name;
        const char* title;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"New", "Save New Players File As", [this] { newPlayersFile(pool, port, locks); }},
        {"Open", "Find Players File", [this] { EXPECT_TRUE(openPlayersFile(pool, port, locks)); }},
        {"Save As", "Save Players File As", [this] { savePlayersFileAs(pool, port, locks); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool.players->find("AL")->week(5).tiebreaker = 33;
        pool.PlayersDirty = true;
        // The refusal can only come after the dialog, since the folder is not known until a file
        // is chosen.
        port.expectFile(c.title, inOther("OTHER.DTW"))
            .expectBeep()
            .expectMessage(refusal(), MessageIcon::Stop);
        c.run();
        EXPECT_TRUE(port.done());
        EXPECT_EQ(pool.PlayersFilePath, "PLAYERS.DTW");
        ASSERT_TRUE(pool.players);
        EXPECT_EQ(pool.players->count(), 3u);
        // What was unsaved reached the previous file before the dialog.
        EXPECT_EQ(pool.players->find("AL")->tiebreaker(5), 33);
        EXPECT_EQ(std::filesystem::file_size(inOther("OTHER.DTW")), otherSize);
        // The other copy's lock must be neither replaced nor removed by the refused attempt.
        EXPECT_EQ(otherLockText(), held);
    }
}

TEST_F(PlayersFolderLock, TheLockFollowsTheFileThatBecomesCurrent) {
    port.expectFile("Save New Players File As", inOther("NEW.DTW"));
    newPlayersFile(pool, port, locks);
    ASSERT_EQ(pool.PlayersFilePath, inOther("NEW.DTW"));
    // Choosing a file in the other folder has to put a lock there, not just change the path.
    ASSERT_TRUE(std::filesystem::exists(otherLock()));
    // Another copy started now is turned away from the folder this one uses.
    FolderLock second(inOther(""));
    EXPECT_EQ(second.acquire(), FolderLockResult::InUse);

    // Cancelled: the file stays current and so does its lock.
    port.expectFile("Find Players File", std::nullopt);
    EXPECT_TRUE(openPlayersFile(pool, port, locks));
    EXPECT_TRUE(std::filesystem::exists(otherLock()));

    // Back in the pool folder, which stays locked for the run: the other folder is free.
    port.expectFile("Find Players File", inFolder("PLAYERS.DTW"));
    EXPECT_TRUE(openPlayersFile(pool, port, locks));
    // The new file would give 1; 3 shows that the original list was read again.
    EXPECT_EQ(pool.players->count(), 3u);
    EXPECT_FALSE(std::filesystem::exists(otherLock()));
    // Moving between folders gives up only the lock on the players file's folder, never the one on
    // the pool folder.
    EXPECT_TRUE(folder.exists(FolderLockFileName));
}

// New into a folder without a pool makes a new pool there, of the season chosen, and the
// current file stays current; "This pool's schedule" is the New it always was, and Cancel
// writes nothing there.
TEST_F(PlayersFileCommands, NewInAFolderWithoutAPoolChoosesItsSeason) {
    namespace fs = std::filesystem;
    fs::create_directory(folder.path() / "new");
    const std::string newFolder = (folder.path() / "new").string();
    const std::string chosen = newFolder + "/POOL.DTW";
    struct Case {
        int answer;
        const League* poolThere; // the league of the pool made there, if any
        bool current;            // the new file is this pool's current file
    };
    const Case cases[] = {
        {2025, &leagueNfl(), false},
        {1995, &league1995(), false},
        {SeasonOfThisPool, nullptr, true},
        {SeasonCancelled, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fs::remove_all(newFolder);
        fs::create_directory(newFolder);
        pool.PlayersFilePath = "PLAYERS.DTW";
        ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
        port.expectFile("Save New Players File As", chosen)
            .expectChoice(SeasonQuestionName, c.answer);
        if (c.poolThere)
            port.expectMessage(
                formatText(NewPoolMadeText, c.poolThere->defaultSeason, newFolder.c_str()),
                MessageIcon::Information);
        newPlayersFile(pool, port, locks, testing::shippedSeasons());
        EXPECT_EQ(port.choices().back().buttons.front().first, SeasonOfThisPool);
        EXPECT_EQ(pool.PlayersFilePath, c.current ? chosen : "PLAYERS.DTW");
        EXPECT_EQ(pool.players->count(), c.current ? 1u : 3u);
        EXPECT_EQ(&pool.schedule.league(), &league1995()); // this pool's schedule stays
        EXPECT_EQ(leagueOfPoolFile(newFolder + "/NFLSCHED.DTW"), c.poolThere);
        EXPECT_EQ(fs::exists(chosen), c.current || c.poolThere);
        if (c.poolThere) {
            EXPECT_EQ(leagueOfPoolFile(chosen), c.poolThere);
        }
        // Only the current file's folder stays locked.
        EXPECT_EQ(fs::exists(newFolder + "/" + FolderLockFileName), c.current);
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::shell
