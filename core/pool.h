#pragma once
// The program-wide pool data the main window owns for the whole run. Every dialog and
// window reads and changes it in place.
#include <cstdint>
#include <memory>
#include <string>

#include "core/player_record.h"
#include "core/schedule.h"
#include "core/settings.h"

namespace varno {

struct Pool {
    PoolSchedule schedule;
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
    PoolConfig config;
    std::int16_t CurrentWeek = 1;
};

} // namespace varno
