// SPDX-License-Identifier: MIT
// The year both sheets print beside "VARNO": the season's in a pool of a league whose
// schedule keeps it, the settings file's text in a 1995 pool.
#include <gtest/gtest.h>

#include <functional>

#include "print/pick_sheet_printout.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"

namespace varno::print {
namespace {

TEST(SheetYear, IsTheSeasonsForTheNflAndTheSettingsTextFor1995) {
    struct Case {
        const League* league;
        const char* settingsYear;
        const char* printed;
    };
    const Case cases[] = {
        {&leagueNfl(), "1995", "VARNO 2024"},
        {&league1995(), "199X", "VARNO 199X"},
        {&league1995(), "1996", "VARNO 1996"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        testing::SheetPool sheets;
        sheets.pool.schedule = PoolSchedule(*c.league);
        sheets.pool.schedule.setSeason(2024);
        sheets.pool.config.year = c.settingsYear;
        sheets.fillWeek(1, 14);
        testing::ScriptedPort port;
        PickSheetPrintout pick(sheets.pool, port, {1, "", true}, "FRIDAY", "NOON");
        TallySheetPrintout tally(sheets.pool, port, {1, "", true});
        for (Printout* sheet : {static_cast<Printout*>(&pick), static_cast<Printout*>(&tally)}) {
            const testing::PrintedSheet printed(*sheet);
            EXPECT_TRUE(printed.hasText(1, c.printed));
        }
    }
}

} // namespace
} // namespace varno::print
