// SPDX-License-Identifier: MIT
#pragma once
// A new pool chooses its season: the question a folder without a pool asks (and File ›
// New asks of a folder without a pool), the seasons the program carries, and the making
// of the pool's two files from the answer.
#include <optional>
#include <string>
#include <vector>

#include "core/pool.h"
#include "core/settings.h"
#include "core/user_port.h"

namespace varno::shell {

// A season the program carries, kept as the schedule file the build makes of its table
// (1995's own CSV, the open NFL data's games file of 2025); a new pool gets it byte for
// byte.
struct ShippedSeasonEntry {
    int year;
    const char* caption; // the question's button
};

// The seasons the program carries, oldest first. The Qt layer finds each one's bytes
// under the resource ":/seasons/<year>".
inline constexpr ShippedSeasonEntry ShippedSeasonTable[] = {
    {1995, "&1995"},
    {2025, "&2025 NFL"},
};
const ShippedSeasonEntry* findShippedSeason(int year);

struct ShippedSeason {
    ShippedSeasonEntry entry;
    std::string bytes;
};
using ShippedSeasons = std::vector<ShippedSeason>;

// The question's name, its answers besides a shipped season's year (which is its
// button's id), and its texts.
inline constexpr const char* SeasonQuestionName = "SEASON_Q";
inline constexpr int SeasonCancelled = 2;
inline constexpr int SeasonFromFile = 3;
// File › New into a folder without a pool may also keep to this pool's schedule.
inline constexpr int SeasonOfThisPool = 4;
inline constexpr const char* NoPoolHereText = "This folder holds no pool yet.";
inline constexpr const char* NewPoolFolderText = "That folder holds no pool yet.";
inline constexpr const char* WhichSeasonText = "Which season shall the new pool run?";
inline constexpr const char* FromFileLine =
    "From a season file: a VARNO season CSV or the open NFL data's games file.";
inline constexpr const char* ThisPoolLine =
    "This pool's schedule: the new players file goes with NFLSCHED.DTW here.";
inline constexpr const char* NewPoolMadeText =
    "The new pool of the %d season is in %s.\nStart VARNO in that folder to run it.";
inline constexpr const char* SeasonFileDialogTitle = "Choose Season File";
inline constexpr const char* NotAYearText = "A season is a year of four digits, such as 2025.";
inline constexpr const char* NoSeasonInFileText = " holds no regular season.";
inline constexpr const char* SeasonRefusedText = " cannot be a season:";
inline constexpr const char* NotCreatedText = " could not be created. Aborting.";

// The question; `situation` is its first line (NoPoolHereText at start-up). File › New
// offers this pool's schedule as a choice too.
ChoiceDialog seasonQuestion(const ShippedSeasons& shipped, const std::string& situation,
                            bool offerThisPool = false);
FileDialog seasonFileDialog();

// Where the new pool's files go, and the settings file a new 1995 pool gives its year to.
struct NewPoolPlace {
    std::string schedulePath;
    std::string playersPath;
    SettingsFile* settings = nullptr;
};

// ThisPool: the question's "This pool's schedule" (only when offered).
enum class NewPool { Made, Cancelled, Failed, ThisPool };

// Makes a new pool: the season `year` names (a shipped one) or, without one, the season
// the user chooses. Nothing is written before a season is chosen and its schedule made;
// then NFLSCHED.DTW and a players file of its league holding the consensus player are
// saved, and a 1995 pool without a settings file gets "year=1995" in a new one, as the
// shipped season always had. `pool` then holds the new schedule and players.
// Failed: a file could not be written, which the user has been told.
NewPool makeNewPool(Pool& pool, UserPort& port, const ShippedSeasons& shipped,
                    const NewPoolPlace& place, const std::string& situation,
                    std::optional<int> year = std::nullopt, bool offerThisPool = false);

// The schedule of a season file: its regular season (asking which season when an open
// data file holds several, and the year of an NFL season in VARNO's own CSV). Refused
// lines are told. Nothing when cancelled or refused.
std::optional<PoolSchedule> scheduleOfSeasonFile(const std::string& path, UserPort& port);

} // namespace varno::shell
