// SPDX-License-Identifier: MIT
// The picks program over a season handed out, in each league: the week question takes
// the league's weeks, a week of all its games is picked and saved as the league's picks
// file, read back by core's reader and by the administrator's AutoRead, reviewed and
// printed; a picks file of the other league is told and not taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/format_text.h"
#include "core/tests/scratch_dir.h"
#include "entry/auto_read.h"
#include "picks/companion.h"
#include "picks/season_file.h"
#include "picks/tests/scripted_dialogs.h"
#include "picks/tests/season_1995.h"
#include "picks/tests/season_handed_out.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/scripted_port.h"

namespace varno::picks {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPort;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LeagueCase {
    const League* league;
    const char* question;
    std::uint16_t picksType;
    std::size_t fileSize; // with the pool name BOB
};
void PrintTo(const LeagueCase& c, std::ostream* out) {
    *out << c.league->name;
}

class HandedOutSeason : public ::testing::TestWithParam<LeagueCase> {
protected:
    const League& league() const { return *GetParam().league; }
    void expectSaved(const std::string& name) {
        port.expectMessage(companionBox("Picks saved as " + name + "\r\nin folder " +
                                            folder.path().string() +
                                            "\r\nThis is the file to hand in.",
                                        MessageIcon::Information));
    }

    varno::testing::ScratchDir folder{"handed-out"};
    const PoolSchedule pool = varno::testing::poolSeasonOf(*GetParam().league);
    // The administrator's copy is there before the program starts.
    const bool handedOut = (varno::testing::handOut(pool, folder.path()), true);
    ScriptedPort port;
    const CompanionSchedule schedule =
        seasonToPickFrom(folder.path().string(), varno::testing::companion1995(), port);
    ScriptedDialogs dialogs;
    Companion companion{schedule, port, dialogs, folder.path().string()};
};

TEST_P(HandedOutSeason, TheWeekQuestionTakesTheLeaguesWeeks) {
    const int last = league().weeksOffered;
    for (const std::string& typed : {std::to_string(last), std::to_string(last + 1)}) {
        port.expectText(GetParam().question, typed);
        dialogs.hands.push_back(cancel());
        companion.newPicks();
        EXPECT_EQ(companion.currentWeek(), last) << typed;
        EXPECT_EQ(companion.week().games, pool.gamesPerWeek(last));
    }
    EXPECT_EQ(port.textRequests().back().initialText, std::to_string(last));
}

// Every game of week 1 picked, the visitors, in the pool's order: the file is the
// league's, AutoRead places each pick on its own game without the order warning, and the
// review and the printout show every game.
TEST_P(HandedOutSeason, AWeeksGamesArePickedSavedAndReadIn) {
    const int games = pool.gamesPerWeek(1);
    ASSERT_EQ(games, league().slotsPerWeek);
    port.expectText(GetParam().question, "1");
    dialogs.hands.push_back(pickAndOk(port, "bob", "41", true));
    companion.newPicks();
    expectSaved("BOB__W01.vtd");
    companion.save();

    const std::string bytes = bytesOf(folder.path() / "BOB__W01.vtd");
    ASSERT_EQ(bytes.size(), GetParam().fileSize);
    EXPECT_EQ(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8, GetParam().picksType);
    for (int slot = 0; slot < games; ++slot)
        EXPECT_EQ(std::uint8_t(bytes[std::size_t(11 + slot)]), pool.game(1, slot).visitor())
            << "game " << slot + 1;
    EXPECT_EQ(bytes[std::size_t(11 + games)], 41); // the tiebreaker after the picks

    const PicksFileRead read = readPicksFile((folder.path() / "BOB__W01.vtd").string());
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->league, &league());
    EXPECT_EQ(read.record->week, 1);

    ScriptedPort admin; // the pool's own order: no warning
    entry::PicksTexts texts;
    ASSERT_TRUE(entry::AutoRead(texts, "BOB", 1, pool, folder.path().string(), admin));
    for (int slot = 0; slot < games; ++slot)
        EXPECT_EQ(texts.picks[std::size_t(slot)], league().teamText(pool.game(1, slot).visitor()))
            << "game " << slot + 1;
    EXPECT_EQ(texts.tiebreaker, "41");

    print::RecordingDevice device;
    dialogs.reviewEnds = {rev_dlg::Print};
    port.expectPrint([&device](print::Printout& printout) {
        print::preparePrintout(printout, device);
        return print::printPages(printout, device, {}) == print::PrintError::None;
    });
    companion.review();
    const ReviewTexts& reviewed = dialogs.reviewed.at(0);
    EXPECT_EQ(reviewed.rows, league().slotsPerWeek);
    const GameRecord& lastGame = pool.game(1, games - 1);
    const std::string visitor(league().teamText(lastGame.visitor()));
    EXPECT_EQ(reviewed.visitors[std::size_t(games - 1)], visitor);
    EXPECT_EQ(reviewed.homes[std::size_t(games - 1)], league().lowerTeamText(lastGame.home()));
    const std::vector<std::string> page = device.textsOnPage(1);
    ASSERT_EQ(page.size(), std::size_t(games + 2)); // the title, the games, the tiebreaker
    EXPECT_EQ(page[std::size_t(games)],
              formatText("%2d. %3s at %-3s --> %s", games, visitor.c_str(),
                         std::string(league().teamText(lastGame.home())).c_str(), visitor.c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    Leagues, HandedOutSeason,
    ::testing::Values(LeagueCase{&leagueNfl(), "Enter picks for what week (1-18)?", 1011, 29},
                      LeagueCase{&league1995(), "Enter picks for what week (1-17)?", 1001, 28}),
    [](const ::testing::TestParamInfo<LeagueCase>& param) {
        return param.param.league == &leagueNfl() ? "Nfl" : "League1995";
    });

// A picks file of the other league's season (one left from another year, or made before
// the season was handed out) is told and not taken: the dialog opens without picks.
TEST(OtherLeaguesPicks, AreToldAndNotTaken) {
    const struct {
        const char* what;
        bool nflHandedOut;
        const League& file;
        const char* told;
    } cases[] = {
        {"a 1995 file, an NFL season handed out", true, league1995(),
         "BOB__W02.vtd is a picks file of the 1995 league; this pool is of the NFL (2002 on). "
         "It is left as it is."},
        {"an NFL file, the built-in season", false, leagueNfl(),
         "BOB__W02.vtd is a picks file of the NFL (2002 on); this pool is of the 1995 league. "
         "It is left as it is."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        varno::testing::ScratchDir folder{"other-league"};
        if (c.nflHandedOut)
            varno::testing::handOut(varno::testing::season2025(), folder.path());
        PicksFileRecord record(c.file);
        record.poolName = "BOB";
        record.week = 2;
        record.picks[0] = 2;
        ASSERT_TRUE(writePicksFile((folder.path() / "BOB__W02.vtd").string(), record));
        ScriptedPort port;
        const CompanionSchedule schedule =
            seasonToPickFrom(folder.path().string(), varno::testing::companion1995(), port);
        ScriptedDialogs dialogs;
        Companion companion{schedule, port, dialogs, folder.path().string()};
        port.expectText(c.nflHandedOut ? "Enter picks for what week (1-18)?"
                                       : "Enter picks for what week (1-17)?",
                        "2")
            .expectBeep()
            .expectMessage(companionBox(c.told, MessageIcon::Stop));
        dialogs.hands.push_back(cancel());
        companion.open();
        EXPECT_FALSE(dialogs.openedWith.at(0));
        EXPECT_FALSE(companion.hasPicks());
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::picks
