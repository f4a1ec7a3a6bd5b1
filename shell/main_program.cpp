#include "shell/main_program.h"

#include <cstdio>

#include "core/object_stream.h"
#include "core/players_file.h"
#include "core/settings_keys.h"
#include "core/user_port.h"
#include "core/week_prompt.h"
#include "shell/commands.h"
#include "shell/players_file_commands.h"
#include "shell/program_settings.h"
#include "shell/string_table.h"

namespace varno::shell {
namespace {

std::string format(const std::string& pattern, int value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), value);
    return buffer;
}

std::string withWeek(const char* pattern, int week) {
    return format(pattern, week);
}

// The lowest selected team of a group, NoTeam when none is.
TeamId firstSelected(const std::array<bool, 31>& group) {
    for (int t = FirstTeam; t <= LastTeam; ++t)
        if (group[std::size_t(t)])
            return TeamId(t);
    return NoTeam;
}

} // namespace

MainProgram::MainProgram(std::string settingsPath, std::string schedulePath)
    : settings_(std::move(settingsPath)) {
    pool_.SchedulePath = std::move(schedulePath);
    readColorsAndPointSpread(settings_, pool_.config);
    (void)TypeRegistry::mainProgram();
    // The week is only read once the schedule is in: a failed start writes 0 back.
    pool_.CurrentWeek = 0;
}

bool MainProgram::startUp(UserPort& port) {
    if (LoadPlayersFile(pool_, port)) {
        pool_.PlayersDirty = false;
        return false;
    }
    refreshPlayerCount();
    if (!LoadScheduleFile(pool_.schedule, pool_.SchedulePath, port)) {
        pool_.schedule.ScheduleDirty = false;
        return false;
    }
    refreshFinalStandings();
    pool_.config.year = readYear(settings_);
    pool_.CurrentWeek = readCurrentWeek(settings_);
    // With the feature off item 301 is left as the menu defines it, underlined letter
    // and all; only switching it (or starting with it on) gives it the plain text.
    if (pool_.config.pointSpreadOn) {
        menus_.showPointSpread(true);
    } else {
        menus_.setEnabled(cmd::SpreadEntry, false);
        menus_.setEnabled(cmd::SpreadMethod, false);
    }
    return true;
}

void MainProgram::shutDown(UserPort& port) {
    // The run's changes exist nowhere else once the program has ended: a save that fails
    // here is told, not dropped.
    saveScheduleIfDirty();
    if (pool_.schedule.ScheduleDirty)
        port.say(ScheduleNotSavedText, MessageIcon::Stop, MessageButtons::Ok, true);
    if (pool_.PlayersDirty && pool_.players && !SavePlayersFile(pool_))
        port.say(pool_.PlayersFilePath + PlayersNotSavedText, MessageIcon::Stop, MessageButtons::Ok,
                 true);
    if (helpUsed_)
        port.closeHelp();
    writeExitSettings(settings_, pool_.config, pool_.CurrentWeek, colorsChanged_);
}

std::string MainProgram::weekText() const {
    return pool_.config.year + " NFL Week " + std::to_string(pool_.CurrentWeek);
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
    menus_.showFinalStandings(pool_.schedule.WeekComplete(WeeksOffered));
}

void MainProgram::saveScheduleIfDirty() {
    if (pool_.schedule.ScheduleDirty)
        pool_.schedule.ScheduleDirty = !SaveScheduleFile(pool_.schedule, pool_.SchedulePath);
}

void MainProgram::savePlayersIfDirty() {
    if (pool_.PlayersDirty && pool_.players)
        SavePlayersFile(pool_);
}

bool MainProgram::open(const FeatureRequest& request, UserPort& port, FeatureHost& host) {
    if (host.openFeature(request) == FeatureResult::Done)
        return true;
    port.say(NotAvailableText, MessageIcon::Information);
    return false;
}

void MainProgram::showHelpTopic(int topic, UserPort& port) {
    if (!port.showHelp(HelpFile::Main, topic)) {
        port.say(HelpNotFoundText, MessageIcon::None);
        return;
    }
    helpUsed_ = true;
}

bool MainProgram::dispatch(int id, UserPort& port, FeatureHost& host) {
    const CommandSpec* command = findCommand(id);
    if (!command)
        return false;
    if (command->needsPlayers && !checkPlayers(port))
        return true;
    if (command->weekPrompt != NoWeekPrompt) {
        std::int16_t week = pool_.CurrentWeek;
        const int answer = weekPrompt(port, command->weekPrompt, week);
        pool_.CurrentWeek = week;
        if (answer != int(Answer::Ok))
            return true;
    }
    // The command's dialog or window opens over the main window: its status bar should
    // already name the chosen week.
    if (command->weekPrompt != NoWeekPrompt)
        host.refreshWeekText();
    const int week = pool_.CurrentWeek;
    FeatureRequest request;
    request.command = id;
    request.week = command->weekPrompt == NoWeekPrompt ? 0 : week;

    switch (id) {
    case cmd::PicksEntry:
        if (open(request, port, host))
            savePlayersIfDirty();
        break;
    case cmd::Results:
    case cmd::Schedule:
        if (open(request, port, host)) {
            saveScheduleIfDirty();
            refreshFinalStandings();
            host.refreshMenus();
            host.refreshWeekText();
        }
        break;
    case cmd::WeeklyStandings:
    case cmd::SeasonStandings: {
        const bool complete = pool_.schedule.WeekComplete(week);
        if (id == cmd::WeeklyStandings)
            request.title = withWeek(complete ? "WEEKLY STANDINGS FOR WEEK %d"
                                              : "PARTIAL WEEKLY STANDINGS - WEEK %d",
                                     week);
        else
            request.title = withWeek(complete ? "SEASON STANDINGS THRU WEEK %d"
                                              : "PARTIAL SEASON STANDINGS - WEEK %d",
                                     week);
        if (open(request, port, host) && pool_.PlayersDirty) {
            // The flag is only let go once the file really holds the changes.
            if (pool_.players && SavePlayersFile(pool_))
                pool_.PlayersDirty = false;
        }
        break;
    }
    case cmd::Roster:
        request.title = "PLAYER ROSTER MAINTENANCE";
        if (open(request, port, host)) {
            savePlayersIfDirty();
            refreshPlayerCount();
        }
        break;
    case cmd::NflStandings:
        request.title = "VARNO/Win NFL Standings";
        open(request, port, host);
        break;
    case cmd::CommonOpponents:
        commonOpponents(port, host);
        break;
    case cmd::MondayPossibilities: {
        const GameRecord* last = pool_.schedule.lastGame(week);
        if (last && last->winnerValue() != NoTeam) {
            port.say(format(loadString(strings::MondayResultKnown), week), MessageIcon::Stop,
                     MessageButtons::Ok, true);
            break;
        }
        request.title = "Possible Winners";
        open(request, port, host);
        break;
    }
    case cmd::FinalStandings:
        request.title = "VARNO FINAL SEASON STANDINGS";
        open(request, port, host);
        break;
    case cmd::ResetPicks:
        resetPicks(port, host);
        break;
    case cmd::PointSpreadSwitch:
        switchPointSpread();
        host.refreshMenus();
        break;
    case cmd::HelpContents:
        showHelpTopic(HelpContentsTopic, port);
        break;
    case cmd::HelpSearch:
        // Without a help file the search says so like every other help item.
        showHelpTopic(HelpSearchTopic, port);
        break;
    case cmd::HelpHowDoI:
        showHelpTopic(10, port);
        break;
    case cmd::HelpGlossary:
        showHelpTopic(130, port);
        break;
    case cmd::HelpErrors:
        showHelpTopic(120, port);
        break;
    case cmd::NewPlayersFile:
        newPlayersFile(pool_, port);
        refreshPlayerCount();
        break;
    case cmd::OpenPlayersFile:
        // A chosen file that cannot be loaded leaves no players to go on with.
        if (!openPlayersFile(pool_, port))
            host.closeMainWindow();
        refreshPlayerCount();
        break;
    case cmd::SavePlayersFile:
        savePlayersFile(pool_, port);
        break;
    case cmd::SavePlayersFileAs:
        savePlayersFileAs(pool_, port);
        break;
    case cmd::Exit:
        host.closeMainWindow();
        break;
    default:
        open(request, port, host);
        break;
    }
    return true;
}

void MainProgram::commonOpponents(UserPort& port, FeatureHost& host) {
    const auto choice = port.askTeams();
    if (!choice)
        return;
    const TeamId first = firstSelected(choice->team1);
    const TeamId second = firstSelected(choice->team2);
    if (first == NoTeam || second == NoTeam) {
        port.say(loadString(strings::InvalidTeam), MessageIcon::Stop, MessageButtons::Ok, true);
        return;
    }
    if (first == second) {
        port.say(loadString(strings::SameTeams), MessageIcon::Stop, MessageButtons::Ok, true);
        return;
    }
    FeatureRequest request;
    request.command = cmd::CommonOpponents;
    request.firstTeam = first;
    request.secondTeam = second;
    request.title = "Common Opponents of " + std::string(teamText(first)) + " and " +
                    std::string(teamText(second));
    open(request, port, host);
}

void MainProgram::resetPicks(UserPort& port, FeatureHost& host) {
    if (port.say(ResetPicksQuestion, MessageIcon::None, MessageButtons::YesNo, false,
                 Answer::Yes) != Answer::Yes)
        return;
    host.setWaitCursor(true);
    if (pool_.players) {
        for (std::size_t i = 0; i < pool_.players->count(); ++i) {
            PlayerRecord& player = pool_.players->player(i);
            for (int w = 1; w <= WeeksInFile; ++w)
                player.week(w) = WeekPicks{};
        }
    }
    port.say(ResetPicksDone, MessageIcon::Information);
    host.setWaitCursor(false);
    pool_.PlayersDirty = true;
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
