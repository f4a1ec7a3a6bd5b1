// SPDX-License-Identifier: MIT
// File > Export Season...: the file dialog, the table written, the pool's own files
// refused and a failed save told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/season_csv.h"
#include "core/tests/season_2025.h"
#include "core/tests/season_results.h"
#include "dialogs/command_ids.h"
#include "shell/main_program.h"
#include "shell/season_export.h"
#include "shell/tests/pool_folder.h"
#include "testing/scripted_port.h"

namespace varno::shell {
namespace {

namespace fs = std::filesystem;
using testing::PoolFolder;
using testing::ScriptedPort;

// Runs the season export against scripted dialog answers and checks what reaches the disk. The
// fixture holds a 1995 pool in memory and a fresh working directory, and each test queues the
// dialogs, beeps and messages it expects on the port before the call that uses them. One test goes
// through the main program's menu dispatch with a pool loaded from files; the others call
// exportSeason or the function that builds its dialog directly.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Export opens no window of its own.
class NoWindows : public FeatureHost {
public:
    // ADD_FAILURE marks the test failed without stopping it, so the dispatch still gets a normal
    // result and runs to its end.
    FeatureResult openFeature(const FeatureRequest& request) override {
        ADD_FAILURE() << "opened " << request.command;
        return FeatureResult::Done;
    }
    void setWaitCursor(bool) override {}
    void closeMainWindow() override {}
    void refreshMenus() override {}
};

class SeasonExport : public ::testing::Test {
protected:
    // The pool is filled in memory only: the folder stays empty until a test writes to it, which
    // the dialog test relies on.
    SeasonExport() {
        pool.schedule = testing::season1995WithResults();
        pool.config.year = "1995";
    }
    PoolFolder folder;
    Pool pool;
    ScriptedPort port;
};

TEST_F(SeasonExport, TheMenuCommandWritesThePoolsSeason) {
    // Both pool files must be there before startUp: without either of them it would ask questions
    // that this port has no answers for. The program loads a pool of its own, so the fixture's
    // pool plays no part here.
    folder.writePlayers({"ANN"});
    PoolSchedule schedule = testing::season1995WithResults();
    ASSERT_TRUE(SaveScheduleFile(schedule, ScheduleFileName));
    MainProgram program(folder.settingsPath());
    ASSERT_TRUE(program.startUp(port));
    const std::string path = (folder.path() / "SEASON1995.CSV").string();
    port.expectFile("Export Season", path);
    NoWindows host;
    EXPECT_TRUE(program.dispatch(varno::cmd::ExportSeason, port, host));
    // The expected text is made from the schedule in memory, so the test also covers that
    // schedule's way through NFLSCHED.DTW and back.
    EXPECT_EQ(fileText(path), seasonCsvText(schedule));
    EXPECT_TRUE(port.done());
}

TEST_F(SeasonExport, TheFileDialogOffersASeasonFileOfTheYear) {
    port.expectFile("Export Season", std::nullopt);
    EXPECT_FALSE(exportSeason(pool, port));
    ASSERT_EQ(port.fileDialogs().size(), 1u);
    const FileDialog& dialog = port.fileDialogs()[0];
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Save);
    EXPECT_EQ(dialog.initialName, "SEASON1995.CSV");
    EXPECT_EQ(dialog.defaultExtension, "csv");
    EXPECT_TRUE(dialog.confirmOverwrite);
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].description, "Season files (*.csv)");
    EXPECT_EQ(dialog.refusedNames, (std::vector<std::string>{"NFLSCHED.DTW", "PLAYERS.DTW"}));
    // A cancelled dialog returns false and leaves nothing behind, not even an empty file.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The name offered is the pool's year as the status bar shows it: a 1995 pool's settings
// text (what a file name should not hold left out), an NFL pool's season whatever the
// settings say.
TEST_F(SeasonExport, TheNameOfferedIsThePoolsYear) {
    struct Case {
        const League* league;
        int season;
        const char* settingsYear;
        const char* name;
    };
    // With the 1995 league the settings text decides: "19/96" loses its slash and gives
    // SEASON1996.CSV although the schedule's season is 1995. With the NFL league the schedule
    // decides: season 2024 beside the settings text "1995" gives SEASON2024.CSV.
    const Case cases[] = {
        {&league1995(), 1995, "1995", "SEASON1995.CSV"},
        {&league1995(), 1995, "199X", "SEASON199X.CSV"},
        {&league1995(), 1995, "19/96", "SEASON1996.CSV"},
        {&leagueNfl(), 2024, "1995", "SEASON2024.CSV"},
        {&leagueNfl(), 2025, "", "SEASON2025.CSV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pool asked;
        // The season belongs to the schedule, so it is set after the schedule is replaced; the
        // other way round it would be lost.
        asked.schedule = PoolSchedule(*c.league);
        asked.schedule.setSeason(c.season);
        asked.config.year = c.settingsYear;
        EXPECT_EQ(exportSeasonFileDialog(asked).initialName, c.name);
    }
}

// Whatever the file dialog let through, the schedule and players files keep their bytes.
TEST_F(SeasonExport, ThePoolsOwnFilesAreRefused) {
    folder.writeFile("PLAYERS.DTW", "players");
    folder.writeFile("NFLSCHED.DTW", "schedule");
    // The second name reaches the same file through "./", so comparing the path as plain text
    // would not be enough to refuse it.
    for (const char* name : {"PLAYERS.DTW", "./NFLSCHED.DTW"}) {
        port.expectFile("Export Season", (folder.path() / name).string()).expectBeep();
        EXPECT_FALSE(exportSeason(pool, port)) << name;
    }
    EXPECT_EQ(fileText(folder.path() / "PLAYERS.DTW"), "players");
    EXPECT_EQ(fileText(folder.path() / "NFLSCHED.DTW"), "schedule");
}

TEST_F(SeasonExport, AFailedSaveIsToldWithItsReason) {
    folder.writeFile("OLD.CSV", "old");
    fs::permissions(folder.path() / "OLD.CSV", fs::perms::owner_read);
    // Two different ways to fail: the first target exists but has lost its write permission, the
    // second lies in a folder that was never made. The message must carry the reason that fits
    // each.
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {{(folder.path() / "OLD.CSV").string(), "The file is read-only"},
                 {(folder.path() / "GONE" / "SEASON.CSV").string(), "No such file or directory"}};
    for (const Case& c : cases) {
        port.expectFile("Export Season", c.path)
            .expectBeep()
            .expectMessage(c.path + " could not be saved (" + c.reason + ").", MessageIcon::Stop);
        EXPECT_FALSE(exportSeason(pool, port)) << c.path;
    }
    // A failed save must not have emptied or shortened the file it was meant to replace.
    EXPECT_EQ(fileText(folder.path() / "OLD.CSV"), "old");
}

// An NFL pool's season is written with its kickoffs and its 16th slots, and reads back
// into the same schedule.
TEST_F(SeasonExport, AnNflPoolsSeasonReadsBackAsItWas) {
    pool.schedule = testing::season2025();
    const std::string path = (folder.path() / "SEASON2025.CSV").string();
    port.expectFile("Export Season", path);
    ASSERT_TRUE(exportSeason(pool, port));
    // The fixture's settings year is still 1995 here, so the 2025 in the name can only come from
    // the schedule.
    EXPECT_EQ(port.fileDialogs().at(0).initialName, "SEASON2025.CSV");
    const std::string text = fileText(path);
    EXPECT_EQ(text, seasonCsvText(pool.schedule));
    EXPECT_EQ(text.substr(0, NflSeasonCsvHeader.size()), NflSeasonCsvHeader);
    const SeasonCsvRead read = readSeasonCsv(text, leagueNfl());
    // The streamed text is evaluated only when the assertion fails, so front() is not called on
    // the empty problem list of an accepted file.
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    PoolSchedule reread;
    // The table itself names no year, so the season is handed over separately.
    ASSERT_TRUE(scheduleFromSeason(read.season, 2025, reread));
    // Comparing the two schedules in their file form covers everything that form stores, without a
    // check for each game and field.
    MemoryDevice exported, imported;
    ASSERT_TRUE(writeSchedule(pool.schedule, exported));
    ASSERT_TRUE(writeSchedule(reread, imported));
    EXPECT_EQ(imported.bytes(), exported.bytes());
}

} // namespace
} // namespace varno::shell
