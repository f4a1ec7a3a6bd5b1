// SPDX-License-Identifier: MIT
#include "entry/auto_read.h"

#include <optional>

#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/other_league.h"
#include "core/picks_file.h"
#include "core/text_case.h"

namespace varno::entry {

namespace {

bool hasTeam(const WeekGame& game, TeamId team) {
    return game.visitor == team || game.home == team;
}

void beepAndSay(UserPort& port, const std::string& text, MessageIcon icon) {
    port.say(text, icon, MessageButtons::Ok, true);
}

// The step that finds the file and reads it: what it holds, or nothing once the user has
// been told it is not there.
std::optional<PicksFileRead> findPicksFile(std::string_view poolName, int week,
                                           FolderListing& folder, UserPort& port) {
    const std::string name = picksFileName(poolName, week, MainPicksExtension);
    // A pool name that could lead out of the folder names no file in it.
    std::optional<PicksFileRead> found;
    if (poolNameFitsFileName(poolName) &&
        folder.findIgnoringCase(name, [&found](const std::string& path) {
            found = readPicksFile(path);
            // A file that would not open may be gone since the folder was listed.
            return found->openStatus == stream_status::Ok || entryIsThere(path);
        }))
        return found;
    Message notFound;
    notFound.text = name + PicksFileNotFoundText;
    notFound.caption = PicksFileNotFoundCaption;
    notFound.icon = MessageIcon::Exclamation;
    port.message(notFound);
    return std::nullopt;
}

} // namespace

std::vector<WeekGame> weekGames(const PoolSchedule& schedule, int week) {
    std::vector<WeekGame> games;
    if (week < 1 || week > WeeksInFile)
        return games;
    for (int slot = 0; slot < schedule.gamesPerWeek(week); ++slot) {
        const GameRecord& game = schedule.game(week, slot);
        games.push_back({game.visitor(), game.home()});
    }
    return games;
}

PlacedPicks placePicks(const SlotPicks& filePicks, const std::vector<WeekGame>& games,
                       const League& league) {
    PlacedPicks placed;
    std::array<bool, MaxSlotsPerWeek> used{};
    const std::size_t n = std::min<std::size_t>(games.size(), std::size_t(league.slotsPerWeek));
    for (std::size_t slot = 0; slot < n; ++slot) {
        const TeamId pick = filePicks[slot];
        // An empty game of the schedule holds team 0 too, where no pick may land.
        if (!league.isTeam(pick))
            continue;
        std::size_t target = slot;
        if (used[slot] || !hasTeam(games[slot], pick)) {
            target = n;
            for (std::size_t k = 0; k < n && target == n; ++k)
                if (!used[k] && hasTeam(games[k], pick))
                    target = k;
            if (target == n)
                continue;
            placed.orderDiffers = true;
        }
        placed.picks[target] = pick;
        used[target] = true;
    }
    return placed;
}

bool AutoRead(PicksTexts& texts, std::string_view poolName, int week, const PoolSchedule& schedule,
              const std::string& folder, UserPort& port, const std::function<void()>& placed) {
    FolderListing listing(folder);
    return AutoRead(texts, poolName, week, schedule, listing, port, placed);
}

bool AutoRead(PicksTexts& texts, std::string_view poolName, int week, const PoolSchedule& schedule,
              FolderListing& folder, UserPort& port, const std::function<void()>& placed) {
    const std::optional<PicksFileRead> found = findPicksFile(poolName, week, folder, port);
    if (!found)
        return false;
    const PicksFileRead& read = *found;
    if (read.openStatus != stream_status::Ok) {
        beepAndSay(port, formatText(PicksFileUnreadableText, read.openStatus), MessageIcon::None);
        return false;
    }
    const League& league = schedule.league();
    if (read.record && read.record->league != &league && &league != &league1995()) {
        const std::string name = picksFileName(poolName, week, MainPicksExtension);
        beepAndSay(
            port,
            otherLeagueMessage(otherLeagueReason(name, "picks", *read.record->league, league)),
            MessageIcon::Stop);
        return false;
    }
    if (!read.record || read.record->league != &league ||
        !equalIgnoringCase(read.record->poolName, poolName) || read.record->week != week) {
        beepAndSay(port, InvalidPicksFileText, MessageIcon::Stop);
        return false;
    }

    const PlacedPicks placement = placePicks(read.record->picks, weekGames(schedule, week), league);
    // Games no pick went to keep what the edit state held: the player's stored picks or
    // the cleared ones.
    for (std::size_t game = 0; game < placement.picks.size(); ++game)
        if (placement.picks[game] != NoTeam)
            texts.picks[game] = std::string(league.teamText(placement.picks[game]));
    const std::int16_t guess = read.record->tiebreaker;
    // The dialog refuses a guess above 99 when it stores the player, as it does a typed one.
    texts.tiebreaker = guess >= 0 ? std::to_string(guess) : std::string();
    // The warning asks the user to check the picks, so they are on show by then.
    if (placed)
        placed();
    if (placement.orderDiffers)
        beepAndSay(port, PicksOrderDiffersText, MessageIcon::Stop);
    return true;
}

} // namespace varno::entry
