// SPDX-License-Identifier: MIT
#include "shell/main_program.h"

#include "core/atomic_file.h"
#include "core/format_text.h"
#include "core/object_stream.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/settings_keys.h"
#include "core/user_port.h"
#include "core/week_prompt.h"
#include "core/windows_1252.h"
#include "dialogs/help_request.h"
#include "shell/commands.h"
#include "shell/players_file_commands.h"
#include "shell/pool_league.h"
#include "shell/program_settings.h"
#include "shell/string_table.h"

namespace varno::shell {
MainProgram::MainProgram(std::string settingsPath, std::string schedulePath)
    : settings_(std::move(settingsPath)) {
    pool_.SchedulePath = std::move(schedulePath);
    readColorsAndPointSpread(settings_, pool_.config);
    (void)TypeRegistry::mainProgram();
    // The week is only read once the schedule is in; until then the status bar shows 0
    // and the exit leaves the stored week alone.
    pool_.CurrentWeek = 0;
}

void MainProgram::offerSeasons(ShippedSeasons seasons, std::optional<int> chosen) {
    shipped_ = std::move(seasons);
    chosenSeason_ = chosen;
}

bool MainProgram::startUp(UserPort& port) {
    // Before any file is read or made: two copies on one pool would each save over the
    // other's changes.
    if (!locks_.lockPool(".", port, {pool_.SchedulePath, pool_.PlayersFilePath}) ||
        !locks_.lockPlayersFolder(pool_.PlayersFilePath, port)) {
        turnedAway_ = true;
        return false;
    }
    // No other copy can be saving these files now, nor writing its lock file aside.
    removeLeftoverTemporaries({PlayersFileName, pool_.SchedulePath, pool_.PlayersFilePath,
                               settings_.path(), FolderLockFileName});
    // Asked before anything is written: Cancel leaves the folder as it was.
    if (holdsNoPool(pool_.SchedulePath, pool_.PlayersFilePath)) {
        const NewPool made = makeNewPool(pool_, port, shipped_,
                                         {pool_.SchedulePath, pool_.PlayersFilePath, &settings_},
                                         NoPoolHereText, chosenSeason_);
        if (made != NewPool::Made) {
            declined_ = made == NewPool::Cancelled;
            pool_.PlayersDirty = false;
            return false;
        }
    }
    // The players file holds the picks of the pool's league, which its schedule names.
    pool_.schedule = PoolSchedule(leagueAtStart(pool_.SchedulePath, pool_.PlayersFilePath));
    if (LoadPlayersFile(pool_, port) == PlayersFileLoad::Stop) {
        pool_.PlayersDirty = false;
        return false;
    }
    // Browse... may have chosen a players file in another folder.
    if (!locks_.lockPlayersFolder(pool_.PlayersFilePath, port)) {
        turnedAway_ = true;
        return false;
    }
    locks_.keepPlayersFolder(pool_.PlayersFilePath);
    refreshPlayerCount();
    if (!LoadScheduleFile(pool_.schedule, pool_.SchedulePath, port)) {
        pool_.schedule.ScheduleDirty = false;
        return false;
    }
    refreshFinalStandings();
    pool_.config.year = readYear(settings_);
    pool_.CurrentWeek = readCurrentWeek(settings_);
    weekRead_ = true;
    // With the feature off cmd::PointSpreadSwitch is left as the menu defines it,
    // underlined letter and all; only switching it (or starting with it on) gives it the
    // plain text.
    if (pool_.config.pointSpreadOn) {
        menus_.showPointSpread(true);
    } else {
        menus_.setEnabled(cmd::SpreadEntry, false);
        menus_.setEnabled(cmd::SpreadMethod, false);
    }
    return true;
}

void MainProgram::shutDown(UserPort& port) {
    // Turned away before the pool was in use: nothing to save, and writing the week (0,
    // never read) would lose the one this settings file kept from the last real run.
    if (turnedAway_ || declined_)
        return;
    // The run's changes exist nowhere else once the program has ended: a save that fails
    // here is told, not dropped.
    if (pool_.schedule.ScheduleDirty && !SaveScheduleFile(pool_.schedule, pool_.SchedulePath))
        port.say(ScheduleNotSavedText, MessageIcon::Stop, MessageButtons::Ok, true);
    if (pool_.PlayersDirty && pool_.players && !SavePlayersFile(pool_))
        port.say(pathText(pool_.PlayersFilePath) + PlayersNotSavedText, MessageIcon::Stop,
                 MessageButtons::Ok, true);
    if (helpUsed_)
        port.closeHelp();
    writeExitSettings(settings_, pool_.config,
                      weekRead_ ? std::optional<int>(pool_.CurrentWeek) : std::nullopt,
                      colorsChanged_);
}

std::string MainProgram::weekText() const {
    return poolYearText(pool_) + " NFL Week " + std::to_string(pool_.CurrentWeek);
}

bool MainProgram::checkPlayers(UserPort& port) const {
    if (pool_.players && pool_.players->count() > 1)
        return true;
    port.say(loadString(strings::NoPlayers), MessageIcon::Stop, MessageButtons::Ok, true);
    return false;
}

void MainProgram::refreshPlayerCount() {
    playerCount_ = pool_.players ? int(pool_.players->count()) - 1 : -1;
}

void MainProgram::refreshFinalStandings() {
    menus_.showFinalStandings(pool_.schedule.WeekComplete(pool_.schedule.league().weeksOffered));
}

void MainProgram::saveScheduleIfDirty(UserPort& port) {
    if (!pool_.schedule.ScheduleDirty)
        return;
    std::string whyNot;
    pool_.schedule.ScheduleDirty = !SaveScheduleFile(pool_.schedule, pool_.SchedulePath, whyNot);
    if (pool_.schedule.ScheduleDirty)
        pool_.failedSaves.failed(pool_.SchedulePath, whyNot, port);
}

bool MainProgram::savePlayersIfDirty(UserPort& port) {
    if (!pool_.PlayersDirty || !pool_.players)
        return true;
    std::string whyNot;
    if (SavePlayersFile(pool_, whyNot))
        return true;
    pool_.failedSaves.failed(pool_.PlayersFilePath, whyNot, port);
    return false;
}

bool MainProgram::openWindow(const FeatureRequest& request, UserPort& port, FeatureHost& host) {
    if (host.openFeature(request) == FeatureResult::Done)
        return true;
    port.say(NotAvailableText, MessageIcon::Information);
    return false;
}

void MainProgram::showHelpTopic(int topic, UserPort& port) {
    if (varno::showHelpTopic(port, topic))
        helpUsed_ = true;
}

bool MainProgram::dispatch(int id, UserPort& port, FeatureHost& host) {
    const CommandSpec* command = findCommand(id);
    if (!command)
        return false;
    // Its menu item is greyed: nothing should reach here, and nothing happens if it does.
    if (command->needsPointSpread && !pool_.config.pointSpreadOn)
        return true;
    if (command->needsPlayers && !checkPlayers(port))
        return true;
    int week = 0;
    if (command->weekPrompt != NoWeekPrompt) {
        std::int16_t chosen = pool_.CurrentWeek;
        const int answer = weekPrompt(
            port, command->weekPrompt, chosen, [&] { pool_.CurrentWeek = chosen; },
            pool_.schedule.league().weeksOffered);
        if (answer != int(Answer::Ok))
            return true;
        week = pool_.CurrentWeek;
    }
    CommandRun run{*this, port, host, week};
    if (command->checkWeek && !command->checkWeek(run))
        return true;
    bool ran = false;
    if (command->run) {
        ran = command->run(run);
    } else {
        FeatureRequest request;
        request.command = id;
        request.week = week;
        const char* title = command->partialTitle && !pool_.schedule.WeekComplete(week)
                                ? command->partialTitle
                                : command->title;
        if (title)
            request.title = formatText(title, week);
        ran = openWindow(request, port, host);
    }
    if (ran)
        afterCommand(command->after, port, host);
    return true;
}

void MainProgram::afterCommand(unsigned steps, UserPort& port, FeatureHost& host) {
    if (steps & after::SaveSchedule)
        saveScheduleIfDirty(port);
    if (steps & after::SavePlayers)
        savePlayersIfDirty(port);
    // The flag is only let go once the file really holds the changes.
    if ((steps & after::SavePlayersSettled) && pool_.PlayersDirty && pool_.players &&
        savePlayersIfDirty(port))
        pool_.PlayersDirty = false;
    if (steps & after::FinalStandings)
        refreshFinalStandings();
    if (steps & after::PlayerCount)
        refreshPlayerCount();
    if (steps & after::Menus)
        host.refreshMenus();
}

void MainProgram::switchPointSpread() {
    PoolConfig& config = pool_.config;
    if (config.pointSpreadOn) {
        config.pointSpreadOn = false;
        writeSpreadMethod(settings_, config.spreadMethod);
    } else {
        config.pointSpreadOn = true;
        config.spreadMethod = readSpreadMethod(settings_);
    }
    menus_.showPointSpread(config.pointSpreadOn);
}

void MainProgram::confirmSpreadMethod(int method) {
    pool_.config.spreadMethod = method;
    writeSpreadMethod(settings_, method);
}

void MainProgram::confirmColors(const ProgramColors& colors) {
    pool_.config.colors = colors;
    colorsChanged_ = true;
}

} // namespace varno::shell
