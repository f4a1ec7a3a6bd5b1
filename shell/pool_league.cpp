// SPDX-License-Identifier: MIT
#include "shell/pool_league.h"

#include <filesystem>

#include "core/byte_device.h"
#include "core/object_stream.h"
#include "core/schedule.h"

namespace varno::shell {

const League* leagueOfPoolFile(const std::string& path) {
    std::unique_ptr<ByteDevice> file = openFileDevice(path, OpenMode::Read);
    if (!file)
        return nullptr;
    ObjectStream in(*file, scheduleTypes());
    return readLeagueSignature(in);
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
