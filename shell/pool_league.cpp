// SPDX-License-Identifier: MIT
#include "shell/pool_league.h"

#include <filesystem>

#include "core/schedule.h"

namespace varno::shell {

// Both pool files open with their league's signature (core/league.h), so the schedule's
// reading of it tells a players file's league too.
const League* leagueOfPoolFile(const std::string& path) {
    return leagueOfScheduleFile(path);
}

const League& leagueAtStart(const std::string& schedulePath, const std::string& playersPath) {
    if (const League* league = leagueOfPoolFile(schedulePath))
        return *league;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(schedulePath, error)))
        if (const League* league = leagueOfPoolFile(playersPath))
            return *league;
    return league1995();
}

bool holdsNoPool(const std::string& schedulePath, const std::string& playersPath) {
    std::error_code error;
    for (const std::string& path : {schedulePath, playersPath}) {
        const auto status = std::filesystem::symlink_status(path, error);
        // A path that cannot even be looked at is no proof of an empty folder.
        if (error && error != std::errc::no_such_file_or_directory)
            return false;
        if (std::filesystem::exists(status))
            return false;
    }
    return true;
}

} // namespace varno::shell
