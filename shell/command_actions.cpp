// SPDX-License-Identifier: MIT
#include "shell/command_actions.h"

#include "core/format_text.h"
#include "core/user_port.h"
#include "shell/feature_host.h"
#include "shell/main_program.h"
#include "shell/players_file_commands.h"
#include "shell/season_export.h"
#include "shell/string_table.h"

namespace varno::shell::actions {
namespace {

// The lowest selected team of the league in a group, NoTeam when none is.
TeamId firstSelected(const League& league, const std::array<bool, MaxTeamId + 1>& group) {
    // The search stops at the first hit, so further teams selected in the same group are ignored.
    for (const TeamId t : league.teams())
        if (group[std::size_t(t)])
            return t;
    return NoTeam;
}

// The result is true whether or not a topic could be shown.
bool showTopic(CommandRun& run, int topic) {
    run.program.showHelpTopic(topic, run.port);
    return true;
}

} // namespace

// True while the last game of the week has no winner, and also when the week has no last game.
// Once a winner is entered, the user gets a message and the result is false.
bool mondayResultMissing(CommandRun& run) {
    const GameRecord* last = run.program.pool().schedule.lastGame(run.week);
    if (!last || last->winnerValue() == NoTeam)
        return true;
    run.port.say(formatText(loadString(strings::MondayResultKnown).c_str(), run.week),
                 MessageIcon::Stop, MessageButtons::Ok, true);
    return false;
}

bool scheduleHoldsWeek(CommandRun& run) {
    const PoolSchedule& schedule = run.program.pool().schedule;
    // Earlier weeks count with all their slots, used or not, and only the week asked for counts
    // its actual games. With 15 slots a week, week 3 with 14 games needs 2 * 15 + 14 = 44 records.
    const std::size_t needed = std::size_t((run.week - 1) * schedule.league().slotsPerWeek +
                                           schedule.gamesPerWeek(run.week));
    if (schedule.games().count() >= needed)
        return true;
    run.port.say(formatText(loadString(strings::ScheduleIncomplete).c_str(), run.week),
                 MessageIcon::Stop, MessageButtons::Ok, true);
    return false;
}

// Leaving the team dialog without a choice ends the command silently; a missing or repeated team
// ends it with a message. Only two different teams reach openWindow, whose result is passed on.
bool commonOpponents(CommandRun& run) {
    const League& league = run.program.pool().schedule.league();
    const auto choice = run.port.askTeams(league);
    if (!choice)
        return false;
    // Each side is its own group of flags indexed by team id, so the same team can be selected in
    // both; that case is caught below.
    const TeamId first = firstSelected(league, choice->team1);
    const TeamId second = firstSelected(league, choice->team2);
    if (first == NoTeam || second == NoTeam) {
        run.port.say(loadString(strings::InvalidTeam), MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    if (first == second) {
        run.port.say(loadString(strings::SameTeams), MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    FeatureRequest request;
    request.command = cmd::CommonOpponents;
    request.firstTeam = first;
    request.secondTeam = second;
    request.title = "Common Opponents of " + std::string(league.teamText(first)) + " and " +
                    std::string(league.teamText(second));
    return run.program.openWindow(request, run.port, run.host);
}

bool resetPicks(CommandRun& run) {
    // Any answer other than Yes leaves the picks and the dirty flag untouched.
    if (run.port.say(ResetPicksQuestion, MessageIcon::None, MessageButtons::YesNo, false,
                     Answer::Yes) != Answer::Yes)
        return false;
    Pool& pool = run.program.pool();
    run.host.setWaitCursor(true);
    if (pool.players) {
        for (std::size_t i = 0; i < pool.players->count(); ++i) {
            PlayerRecord& player = pool.players->player(i);
            // Weeks count from 1. Assigning a fresh WeekPicks replaces the whole record, the
            // tiebreaker included, while the player stays in the list.
            for (int w = 1; w <= WeeksInFile; ++w)
                player.week(w) = WeekPicks{};
        }
    }
    run.port.say(ResetPicksDone, MessageIcon::Information);
    run.host.setWaitCursor(false);
    // The reset happens in memory only; the flag records that the players now differ from their
    // file.
    pool.PlayersDirty = true;
    return true;
}

bool switchPointSpread(CommandRun& run) {
    run.program.switchPointSpread();
    return true;
}

bool helpContents(CommandRun& run) {
    return showTopic(run, HelpContentsTopic);
}
bool helpSearch(CommandRun& run) {
    // Without a help file the search says so like every other help item.
    return showTopic(run, HelpSearchTopic);
}
bool helpHowDoI(CommandRun& run) {
    return showTopic(run, 10);
}
bool helpGlossary(CommandRun& run) {
    return showTopic(run, 130);
}
bool helpErrors(CommandRun& run) {
    return showTopic(run, 120);
}

bool newPlayersFile(CommandRun& run) {
    // The shell:: prefix is needed in this and the following file commands: an unqualified name
    // would find the action itself, which hides the function of the same name in the outer
    // namespace.
    shell::newPlayersFile(run.program.pool(), run.port, run.program.locks(),
                          run.program.shippedSeasons());
    return true;
}

bool openPlayersFile(CommandRun& run) {
    // False from the open means the program cannot go on with this pool, so the main window is
    // closed; the action itself still returns true.
    if (!shell::openPlayersFile(run.program.pool(), run.port, run.program.locks()))
        run.host.closeMainWindow();
    return true;
}

bool savePlayersFile(CommandRun& run) {
    shell::savePlayersFile(run.program.pool(), run.port);
    return true;
}

bool savePlayersFileAs(CommandRun& run) {
    shell::savePlayersFileAs(run.program.pool(), run.port, run.program.locks());
    return true;
}

bool exportSeason(CommandRun& run) {
    // The action returns true whatever comes of the export, so a caller cannot tell from it
    // whether a file was written.
    shell::exportSeason(run.program.pool(), run.port);
    return true;
}

bool exitProgram(CommandRun& run) {
    // This only asks the host to close the window; nothing is saved or released here.
    run.host.closeMainWindow();
    return true;
}

} // namespace varno::shell::actions
