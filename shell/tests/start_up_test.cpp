// SPDX-License-Identifier: MIT
// Start-up and shut-down of the main program: which files it loads or creates, when it
// gives up, and what reaches the settings file either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "core/folder_lock.h"
#include "core/format_text.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/save_target.h"
#include "core/settings.h"
#include "core/tests/child_process.h"
#include "core/tests/running_process.h"
#include "shell/main_program.h"
#include "shell/tests/pool_folder.h"
#include "testing/scripted_port.h"
#include "testing/silent_port.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

constexpr const char* NoPlayersAbort = "VARNO requires a PLAYERS.DTW file.  Aborting program.";
constexpr const char* NoScheduleQuestion = "NFLSCHED.DTW file not found!\nCreate new one?";
constexpr const char* InvalidSchedule = "Invalid NFLSCHED.DTW file. Aborting.";

class StartUp : public ::testing::Test {
protected:
    int iniInt(const char* section, const char* key, int def = -99) const {
        return SettingsFile(folder.settingsPath()).readInt(section, key, def);
    }
    PoolFolder folder;
    ScriptedPort port;
};

TEST_F(StartUp, MissingPlayersFileAnsweredYesCreatesAnEmptyPool) {
    folder.writeSchedule();
    folder.writeFile("VARNOW.INI", "[year]\nyear=1995\n[week]\nweeknumber=25\n");
    port.expectChoice("PLAYERS_Q", 6);
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    EXPECT_EQ(folder.fileSize("PLAYERS.DTW"), 557u);
    EXPECT_EQ(program.playerCount(), 0);
    // The week is not range-checked when read: the status bar shows it as stored.
    EXPECT_EQ(program.weekText(), "1995 NFL Week 25");
}

TEST_F(StartUp, MissingScheduleAnsweredYesCreatesANewSeason) {
    folder.writePlayers({"BOB"});
    port.expectBeep().expectMessage(NoScheduleQuestion, MessageIcon::Question,
                                    MessageButtons::YesNo, Answer::Yes, Answer::Yes);
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    EXPECT_EQ(folder.fileSize("NFLSCHED.DTW"), 4119u);
    EXPECT_EQ(program.playerCount(), 1);
    EXPECT_EQ(program.weekText(), "199X NFL Week 1");
}

// A start that cannot load its files ends after the normal shut-down, which still
// writes the point-spread switch; the week is read only after the schedule, so the stored
// one stays as it was (writing the 0 shown meanwhile made the next start "Week 0").
TEST_F(StartUp, FailedLoadEndsKeepingTheStoredWeek) {
    struct Case {
        const char* name;
        void (*prepare)(PoolFolder&, ScriptedPort&);
    };
    const Case cases[] = {
        {"no players file, answered No",
         [](PoolFolder& f, ScriptedPort& p) {
             f.writeSchedule();
             p.expectChoice("PLAYERS_Q", 7).expectMessage(NoPlayersAbort, MessageIcon::Information);
         }},
        {"no schedule, answered No",
         [](PoolFolder& f, ScriptedPort& p) {
             f.writePlayers({"BOB"});
             p.expectBeep()
                 .expectMessage(NoScheduleQuestion, MessageIcon::Question, MessageButtons::YesNo,
                                Answer::No, Answer::Yes)
                 .expectMessage("Click OK to quit, move NFLSCHED.DTW into the same directory as "
                                "VARNOW.EXE, then restart VARNO.",
                                MessageIcon::Information);
         }},
        {"invalid schedule",
         [](PoolFolder& f, ScriptedPort& p) {
             f.writePlayers({"BOB"});
             f.writeFile("NFLSCHED.DTW", "not a schedule");
             p.expectBeep().expectMessage(InvalidSchedule, MessageIcon::Stop);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoolFolder f;
        ScriptedPort p;
        f.writeFile("VARNOW.INI", "[week]\nweeknumber=9\n[PointSpread]\nPointSpreadOn=1\n");
        c.prepare(f, p);
        const auto scheduleBefore = f.fileSize("NFLSCHED.DTW");
        const auto playersBefore = f.fileSize("PLAYERS.DTW");
        MainProgram program(f.settingsPath());
        EXPECT_FALSE(program.startUp(p));
        program.shutDown(p);
        const SettingsFile ini(f.settingsPath());
        EXPECT_EQ(ini.readInt("week", "weeknumber", -1), 9);
        EXPECT_EQ(ini.readInt("PointSpread", "PointSpreadOn", -1), 1);
        // Nothing half-loaded is written over the files.
        EXPECT_EQ(f.fileSize("NFLSCHED.DTW"), scheduleBefore);
        EXPECT_EQ(f.fileSize("PLAYERS.DTW"), playersBefore);
        EXPECT_TRUE(p.done());
    }
}

TEST_F(StartUp, WeekSeventeenCompleteEnablesFinalStandingsAtOnce) {
    folder.writePlayers({"BOB"});
    for (bool complete : {false, true}) {
        folder.writeSchedule(complete ? std::vector<int>{17} : std::vector<int>{16});
        MainProgram program(folder.settingsPath());
        ASSERT_TRUE(program.startUp(port));
        EXPECT_EQ(program.menus().item(204)->enabled, complete);
    }
}

TEST_F(StartUp, PointSpreadSettingShowsInTheMenus) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    for (const char* on : {"0", "1", "2"}) {
        folder.writeFile("VARNOW.INI",
                         std::string("[PointSpread]\nConfig=3\nPointSpreadOn=") + on + "\n");
        MainProgram program(folder.settingsPath());
        ASSERT_TRUE(program.startUp(port));
        const bool expected = std::string(on) == "1";
        EXPECT_EQ(program.menus().item(301)->checked, expected) << on;
        EXPECT_EQ(program.menus().item(302)->enabled, expected) << on;
        EXPECT_EQ(program.menus().item(303)->enabled, expected) << on;
        // Off, the item keeps its underlined letter so Alt+O, U still reaches it.
        EXPECT_EQ(program.menus().item(301)->text,
                  expected ? "Use Point-Spread Feature" : "&Use Point-Spread Feature")
            << on;
        // The method is read only with the feature on.
        EXPECT_EQ(program.config().spreadMethod, expected ? 3 : 0) << on;
    }
}

TEST_F(StartUp, ExitWritesWeekAndSwitchButColoursOnlyWhenConfirmed) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    for (bool confirmed : {false, true}) {
        std::filesystem::remove(folder.settingsPath());
        MainProgram program(folder.settingsPath());
        ASSERT_TRUE(program.startUp(port));
        if (confirmed)
            program.confirmColors(program.config().colors); // OK without a change
        program.shutDown(port);
        EXPECT_EQ(iniInt("week", "weeknumber"), 1);
        EXPECT_EQ(iniInt("PointSpread", "PointSpreadOn"), 0);
        for (const char* section : {"MainBkColor", "MainTxtColor", "DialogBkColor",
                                    "DialogTxtColor", "EditBkColor", "EditTxtColor"})
            for (const char* key : {"red", "green", "blue"})
                EXPECT_EQ(iniInt(section, key) != -99, confirmed) << section << key;
        EXPECT_EQ(iniInt("MainBkColor", "red", 64), 64);
        EXPECT_EQ(iniInt("MainTxtColor", "green", 191), 191);
    }
}

TEST_F(StartUp, ExitTellsWhenItCannotSaveTheChanges) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    program.pool().PlayersDirty = true;
    program.pool().schedule.ScheduleDirty = true;
    // Folders where the files should be: neither can be replaced.
    for (const char* name : {"PLAYERS.DTW", "NFLSCHED.DTW"}) {
        std::filesystem::remove(folder.path() / name);
        std::filesystem::create_directory(folder.path() / name);
    }
    port.expectBeep()
        .expectMessage(ScheduleNotSavedText, MessageIcon::Stop)
        .expectBeep()
        .expectMessage(std::string("PLAYERS.DTW") + PlayersNotSavedText, MessageIcon::Stop);
    program.shutDown(port);
    EXPECT_EQ(iniInt("week", "weeknumber"), 1);
}

TEST_F(StartUp, ExitClosesTheHelpViewerOnlyWhenItWasUsed) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    port.expectHelp(HelpFile::Main, 140, false).expectMessage("Help not found!", MessageIcon::None);
    program.showHelpTopic(140, port);
    EXPECT_FALSE(program.helpUsed());
    port.expectHelp(HelpFile::Main, 160).expectCloseHelp();
    program.showHelpTopic(160, port);
    program.shutDown(port);
}

// Each copy with a settings folder of its own, both on one pool folder: the second is
// turned away before it reads a file, and its shut-down writes nothing.
TEST_F(StartUp, ASecondCopyOnThePoolFolderIsTurnedAway) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    namespace fs = std::filesystem;
    for (const char* settings : {"first", "second"})
        fs::create_directory(folder.path() / settings);
    const std::string secondIni = (folder.path() / "second" / "VARNOW.INI").string();
    {
        MainProgram first((folder.path() / "first" / "VARNOW.INI").string());
        ASSERT_TRUE(first.startUp(port));
        MainProgram second(secondIni);
        port.expectBeep().expectMessage(
            formatText(FolderInUseText, fs::canonical(folder.path()).c_str(),
                       (fs::canonical(folder.path()) / FolderLockFileName).c_str()),
            MessageIcon::Stop);
        EXPECT_FALSE(second.startUp(port));
        EXPECT_TRUE(second.turnedAway());
        second.shutDown(port);
        EXPECT_FALSE(fs::exists(secondIni));
        first.shutDown(port);
    }
    // The first copy has ended: the pool is free again.
    EXPECT_FALSE(folder.exists(FolderLockFileName));
    MainProgram later(secondIni);
    EXPECT_TRUE(later.startUp(port));
}

// A read-only pool folder holds no lock file: the second copy is turned away all the same,
// by the locks on the pool's data files.
TEST_F(StartUp, ASecondCopyOnAReadOnlyPoolFolderIsTurnedAway) {
    namespace fs = std::filesystem;
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    for (const char* file : {"PLAYERS.DTW", "NFLSCHED.DTW"})
        fs::permissions(folder.path() / file, fs::perms(0666));
    fs::permissions(folder.path(), fs::perms(0555));
    // Root writes any folder: the lock file would be made after all.
    const std::optional<uid_t> user =
        getuid() == 0 ? std::optional<uid_t>(testing::NobodyId) : std::nullopt;
    const int result = testing::runInChild(
        [&] {
            testing::SilentPort quiet;
            MainProgram first(folder.settingsPath());
            if (!first.startUp(quiet) || folder.exists(FolderLockFileName))
                return 1;
            MainProgram second(folder.settingsPath());
            return !second.startUp(quiet) && second.turnedAway() ? 0 : 2;
        },
        user);
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(result, 0);
}

// Saves killed on the way left their temporary files; once the pool is locked, the start
// removes those of processes that are gone and leaves a running one's alone.
TEST_F(StartUp, LeftoversOfKilledSavesGoOnceThePoolIsLocked) {
    folder.writePlayers({"BOB"});
    folder.writeSchedule();
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    std::vector<std::pair<std::string, bool>> leftovers;
    for (const std::string& file : {std::string("PLAYERS.DTW"), std::string("NFLSCHED.DTW"),
                                    folder.settingsPath(), std::string(FolderLockFileName)}) {
        const std::string path = (folder.path() / file).string();
        leftovers.emplace_back(temporaryNameStem(path, gone) + "0", false);
        leftovers.emplace_back(temporaryNameStem(path, 1) + "0", true);
    }
    for (const auto& [leftover, kept] : leftovers)
        std::ofstream(leftover) << "half";
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    for (const auto& [leftover, kept] : leftovers)
        EXPECT_EQ(std::filesystem::exists(leftover), kept) << leftover;
}

// Browse... at the start-up question may choose a players file in another folder: the
// run goes on only with that folder's lock, which it holds until it ends.
TEST_F(StartUp, APlayersFileChosenAtStartUpLocksItsFolder) {
    namespace fs = std::filesystem;
    folder.writeSchedule();
    fs::create_directory(folder.path() / "other");
    const fs::path otherLock = folder.path() / "other" / FolderLockFileName;
    const std::string chosen = (folder.path() / "other" / "POOL.DTW").string();
    Pool other;
    other.PlayersFilePath = chosen;
    ASSERT_TRUE(CreatePlayersFile(other));
    const testing::RunningProcess anotherCopy(true);
    for (bool heldByAnotherCopy : {false, true}) {
        SCOPED_TRACE(heldByAnotherCopy ? "held" : "free");
        if (heldByAnotherCopy)
            std::ofstream(otherLock) << testing::lockTextOf(anotherCopy);
        port.expectChoice("PLAYERS_Q", PlayersQuestionBrowse)
            .expectFile("Find Players File", chosen);
        if (heldByAnotherCopy)
            port.expectBeep().expectMessage(
                formatText(FolderInUseText, fs::canonical(otherLock.parent_path()).c_str(),
                           (fs::canonical(otherLock.parent_path()) / FolderLockFileName).c_str()),
                MessageIcon::Stop);
        {
            MainProgram program(folder.settingsPath());
            EXPECT_EQ(program.startUp(port), !heldByAnotherCopy);
            EXPECT_EQ(program.turnedAway(), heldByAnotherCopy);
            EXPECT_TRUE(fs::exists(otherLock));
            program.shutDown(port);
        }
        EXPECT_EQ(fs::exists(otherLock), heldByAnotherCopy);
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::shell
