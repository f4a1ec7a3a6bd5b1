// SPDX-License-Identifier: MIT
#pragma once
// The program-wide pool data the main window owns for the whole run. Every dialog and
// window reads and changes it in place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/damaged_file.h"
#include "core/failed_saves.h"
#include "core/player_record.h"
#include "core/schedule.h"
#include "core/settings.h"

namespace varno {

// The week every week prompt offers. It is kept in one place for the whole program, and
// whatever shows it (the status bar) is told when it changes instead of reading it again.
class PoolWeek {
public:
    PoolWeek() = default;
    PoolWeek(const PoolWeek&) = delete;
    PoolWeek& operator=(const PoolWeek&) = delete;

    operator std::int16_t() const { return week_; }
    PoolWeek& operator=(int week) {
        set(week);
        return *this;
    }
    void set(int week) {
        const auto next = std::int16_t(week);
        if (next == week_)
            return;
        week_ = next;
        if (changed_)
            changed_(week_);
    }
    // One listener: the status bar of the main window.
    void onChange(std::function<void(int)> listener) { changed_ = std::move(listener); }

private:
    std::int16_t week_ = 1;
    std::function<void(int)> changed_;
};

// The bytes a save of this session last wrote to a players file, with the stored list's
// growth parameters in them. A later save that finds the file holding exactly these bytes
// knows what reading them back would give (the list as written, no damage) and decodes
// nothing; any other content is read and judged in full.
struct WrittenPlayersFile {
    std::vector<std::uint8_t> bytes;
    std::int16_t limit = 30;
    std::int16_t delta = 30;
};

struct Pool {
    PoolSchedule schedule;
    // The schedule file every save of the schedule writes.
    std::string SchedulePath = ScheduleFileName;
    // Active players, the consensus player included; null only after a failed load.
    std::unique_ptr<PlayerList> players;
    // Deleted players of the current players file; null until first needed. Build it
    // with ensureDeletedList (core/players_file.h), which also drops one that came from
    // another players file.
    std::unique_ptr<PlayerList> deleted;
    // The players file `deleted` was read from.
    std::string DeletedListPath;
    std::string PlayersFilePath = "PLAYERS.DTW";
    bool PlayersDirty = false;
    WrittenPlayersFile lastPlayersWrite;
    // The players files found damaged in this session, whichever read found them: the
    // load, the deleted list or a save. (The schedule keeps its own, as its load and
    // saves are handed the schedule alone.)
    DamagedFiles damagedFiles;
    // The files whose silent save failed in this session (told once each).
    FailedSaves failedSaves;
    PoolConfig config;
    PoolWeek CurrentWeek;
};

// The year the status bar shows and the sheets print: the season's, for a league whose
// schedule file keeps it; a 1995 pool has only the settings file's text ("199X" unless
// set).
inline std::string poolYearText(const Pool& pool) {
    if (pool.schedule.league().files.seasonAndKickoffs)
        return std::to_string(pool.schedule.season());
    return pool.config.year;
}

} // namespace varno
