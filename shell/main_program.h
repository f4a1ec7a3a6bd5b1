// SPDX-License-Identifier: MIT
#pragma once
// The main window without its window: the pool data it owns for the run, start-up and
// shut-down, the command table's checks and the commands that need no window of their
// own. The Qt main window forwards every command here.
#include <cstdint>
#include <optional>
#include <string>

#include "core/pool.h"
#include "core/settings.h"
#include "shell/feature_host.h"
#include "shell/menu_model.h"
#include "shell/new_pool.h"
#include "shell/pool_locks.h"
#include "shell/status_bar_model.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

inline constexpr const char* SecondInstanceText =
    "Another copy of VARNO is running.\r\nCannot run multiple copies!";
inline constexpr const char* ResetPicksQuestion =
    "This will clear all players' picks for the season. Proceed?";
inline constexpr const char* ResetPicksDone = "All picks cleared";
inline constexpr const char* ScheduleNotSavedText =
    "NFLSCHED.DTW could not be saved. The changes of this session are lost.";
inline constexpr const char* PlayersNotSavedText =
    " could not be saved. The changes of this session are lost.";
// Topics the help viewer takes as its contents page and as its keyword search.
inline constexpr int HelpContentsTopic = 0;
inline constexpr int HelpSearchTopic = -1;

class MainProgram {
public:
    // Reads the colours and the point-spread settings (the rest comes with startUp).
    MainProgram(std::string settingsPath, std::string schedulePath = ScheduleFileName);

    // The seasons a new pool may choose from, and the one the command line chose
    // (`--season`), which a folder without a pool takes without asking; a folder that
    // holds a pool is opened as it is.
    void offerSeasons(ShippedSeasons seasons, std::optional<int> chosen = std::nullopt);
    const ShippedSeasons& shippedSeasons() const { return shipped_; }

    // Locks the pool folder (the working directory), removes what killed saves left
    // there, makes a new pool in a folder without one (its season asked, or the one
    // offerSeasons was given), loads the players file as the pool's league's, locks its
    // folder, then loads the schedule and reads the year and the week. False when the
    // program must end; shutDown still runs then.
    bool startUp(UserPort& port);
    // Saves what changed, closes the help viewer if it was used and writes the settings
    // kept between runs. After a start another copy turned away it does nothing.
    void shutDown(UserPort& port);
    // True when start-up found the pool folder or the players file's folder in use by
    // another copy.
    bool turnedAway() const { return turnedAway_; }

    // Runs command `id` as its entry in the command table says; false for an id the main
    // window does not handle.
    bool dispatch(int id, UserPort& port, FeatureHost& host);
    // Opens the request's dialog or window; on NotAvailable tells the user and gives false.
    bool openWindow(const FeatureRequest& request, UserPort& port, FeatureHost& host);
    // Item 301: the feature on or off; the method is written when it goes off and read
    // back when it comes on.
    void switchPointSpread();

    // The method dialog was confirmed with this method: kept and written at once.
    void confirmSpreadMethod(int method);
    // The colours dialog was confirmed: the colours are written at exit.
    void confirmColors(const ProgramColors& colors);

    // The roster changed the players: the count shown elsewhere follows.
    void playersChanged() { refreshPlayerCount(); }

    // Shows help topic n, or says "Help not found!".
    void showHelpTopic(int topic, UserPort& port);
    // A dialog or window showed help on its own: the viewer is closed at exit too.
    void noteHelpUsed() { helpUsed_ = true; }

    Pool& pool() { return pool_; }
    const Pool& pool() const { return pool_; }
    // The players-file commands take and let go of the players folder's lock through it.
    PoolLocks& locks() { return locks_; }
    const PoolConfig& config() const { return pool_.config; }
    const MenuModel& menus() const { return menus_; }
    bool colorsChanged() const { return colorsChanged_; }
    bool helpUsed() const { return helpUsed_; }
    int playerCount() const { return playerCount_; }
    const std::string& schedulePath() const { return pool_.SchedulePath; }
    const std::string& settingsPath() const { return settings_.path(); }

    // Part 0 of the status bar: the pool's year (poolYearText), " NFL Week " and the
    // CurrentWeek.
    std::string weekText() const;

private:
    // Players present beyond the consensus player; says strings::NoPlayers otherwise.
    bool checkPlayers(UserPort& port) const;
    void refreshPlayerCount();
    void refreshFinalStandings();
    // Silent save points: a failure keeps the dirty flag and is told once per file and
    // session. The players' save is true when nothing is left unsaved.
    void saveScheduleIfDirty(UserPort& port);
    bool savePlayersIfDirty(UserPort& port);
    // The steps that follow a command that ran (commands.h, namespace after).
    void afterCommand(unsigned steps, UserPort& port, FeatureHost& host);

    SettingsFile settings_;
    PoolLocks locks_;
    Pool pool_;
    MenuModel menus_;
    ShippedSeasons shipped_;
    std::optional<int> chosenSeason_;
    int playerCount_ = 0;
    bool colorsChanged_ = false;
    bool helpUsed_ = false;
    bool turnedAway_ = false;
    // The new pool's season question was cancelled: the run leaves no trace.
    bool declined_ = false;
    // Only a start that got as far as reading the week writes one back at exit.
    bool weekRead_ = false;
};

} // namespace varno::shell
