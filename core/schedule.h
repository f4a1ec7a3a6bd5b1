// SPDX-License-Identifier: MIT
#pragma once
// The season as the pool sees it: 18 weeks of the league's game slots (15 in 1995, 16 in
// the NFL), stored in NFLSCHED.DTW.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/collection.h"
#include "core/damaged_file.h"
#include "core/game_record.h"
#include "core/league.h"

namespace varno {

class UserPort;

// The 1995 league's figures, which its files and rules are written in.
inline constexpr int WeeksOffered = 17;
inline constexpr int SlotsPerWeek = 15;
inline constexpr int GameCount = WeeksInFile * SlotsPerWeek; // 270
inline constexpr const char* ScheduleFileName = "NFLSCHED.DTW";

class PoolSchedule {
public:
    // A new schedule of the league: every game empty, every offered week as many games
    // as it has slots and the weeks past them none; the week-slot table counts the slots
    // of the offered weeks (1995: 15, 30, ..., 255, 255). The season is the league's own
    // until a season is chosen.
    PoolSchedule() : PoolSchedule(league1995()) {}
    explicit PoolSchedule(const League& league);

    const League& league() const { return *league_; }
    // The season's year: the pool's and its sheets' (1995 pools have no other).
    int season() const { return season_; }
    void setSeason(int year) { season_ = year; }

    // Game slot g (0.. the league's slots - 1) of week w (1..18).
    GameRecord& game(int week, int slot);
    const GameRecord& game(int week, int slot) const;
    // The week's last game (slot GamesPerWeek - 1): its tiebreaker game. nullptr for
    // a week without games.
    GameRecord* lastGame(int week);
    const GameRecord* lastGame(int week) const;

    int gamesPerWeek(int week) const { return GamesPerWeek[week - 1]; }
    void setGamesPerWeek(int week, int games) { GamesPerWeek[week - 1] = std::uint8_t(games); }

    // -1 while the last game has no winner or lacks a score; otherwise its two scores
    // added.
    int MondayTotal(int week) const;
    // The week's last game has a winner.
    bool WeekComplete(int week) const;

    Collection& games() { return *games_; }
    const Collection& games() const { return *games_; }
    // Replaces the games collection (the loader); the collection must hold the league's
    // game count of its GameRecords.
    void setGames(std::unique_ptr<Collection> games) { games_ = std::move(games); }

    std::array<std::uint8_t, WeeksInFile> GamesPerWeek{};
    std::array<std::int16_t, WeeksInFile> WeekSlotTable{};
    bool ScheduleDirty = false;
    // The schedule files found damaged in this session: told once, and never saved over
    // when no copy of them could be kept.
    DamagedFiles damagedFiles;

private:
    std::unique_ptr<Collection> games_;
    const League* league_;
    int season_;
};

// The three file operations. The stream forms serve tests; the path forms work on
// NFLSCHED.DTW (or any path) and save atomically.
// Load: true when a schedule is in memory, false when the program must stop. Asks
// and tells the user through `port`; a damaged file is copied and told of.
// The schedule takes the league the file names.
bool LoadScheduleFile(PoolSchedule& schedule, const std::string& path, UserPort& port);
// The same for a pool of `expected`: a schedule file of another league is refused and
// left as it is. A pool of the 1995 league refuses it as any file it cannot read ("Invalid
// NFLSCHED.DTW file. Aborting."); a pool of another league names the file's league
// (core/other_league.h).
bool LoadScheduleFile(PoolSchedule& schedule, const std::string& path, UserPort& port,
                      const League& expected);
// The league a schedule file is of, from its signature alone: what a pool made before its
// schedule is loaded is of. nullptr when the file cannot be read or names no league.
const League* leagueOfScheduleFile(ByteDevice& device);
const League* leagueOfScheduleFile(const std::string& path);
bool CreateScheduleFile(PoolSchedule& schedule, const std::string& path);
// False, writing nothing, over a damaged file the load could keep no copy of.
bool SaveScheduleFile(const PoolSchedule& schedule, const std::string& path);
// The same; when it fails, `whyNot` says why (see saveFileAtomically).
bool SaveScheduleFile(const PoolSchedule& schedule, const std::string& path, std::string& whyNot);
bool writeSchedule(const PoolSchedule& schedule, ByteDevice& device);

// What a read that accepted the file found wrong with it. Damage is what a save would
// lose: the stream failed inside the games (a file cut short there, an unregistered
// type), the games collection holds fewer game records than its stored count (absent
// or foreign items), or bytes follow the two tables (a stored count below the games
// the file holds). A file that ends inside the tables is no damage: the missing values
// read as 0 and the next save writes the file at full length.
struct ScheduleDamage {
    bool found = false;
    // Game records read from the file, whatever the slots repaired afterwards.
    int gamesRead = 0;
};
// Reads signature, games, the two tables, into a schedule of the league the signature
// names (a schedule file says which league the pool is). Returns false when the signature
// is rejected (or the file is otherwise refused); the message is the caller's.
bool readSchedule(PoolSchedule& schedule, ByteDevice& device, ScheduleDamage* damage = nullptr);

// The registry the schedule file is read and written with: the main program's.
const TypeRegistry& scheduleTypes();

} // namespace varno
