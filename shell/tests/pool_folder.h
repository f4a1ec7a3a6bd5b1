// SPDX-License-Identifier: MIT
#pragma once
// A fresh pool folder as the working directory of one test, with helpers that put a
// players file and a schedule into it.
#include <filesystem>
#include <string>
#include <vector>

#include "core/pool.h"

namespace varno::testing {

class PoolFolder {
public:
    PoolFolder();
    ~PoolFolder();
    PoolFolder(const PoolFolder&) = delete;
    PoolFolder& operator=(const PoolFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // Where the tests keep the settings file: inside the folder.
    std::string settingsPath() const { return (dir_ / "VARNOW.INI").string(); }

    // PLAYERS.DTW with the consensus player and the given pool names; every player has
    // a pick and a tiebreaker in week 1.
    void writePlayers(const std::vector<std::string>& poolNames,
                      const League& league = league1995());
    // NFLSCHED.DTW: a new schedule, with the last game of each listed week decided.
    void writeSchedule(const std::vector<int>& completeWeeks = {},
                       const League& league = league1995());
    void writeFile(const std::string& name, const std::string& bytes);
    std::uintmax_t fileSize(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// Decides the week's last game: home team wins 24-17.
void decideLastGame(PoolSchedule& schedule, int week);

} // namespace varno::testing
