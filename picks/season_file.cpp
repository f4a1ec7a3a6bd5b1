// SPDX-License-Identifier: MIT
#include "picks/season_file.h"

#include "core/byte_device.h"
#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/windows_1252.h"
#include "picks/companion_texts.h"
#include "picks/week_files.h"

namespace varno::picks {

namespace {

// Decides which season the program picks from. The folder's schedule file is found, read, checked
// for damage and converted, and it must then hold a game, meaning a slot with a team on at least
// one side. The outcome is a schedule, a refusal text or neither, and seasonToPickFrom turns the
// last two into the built-in season.
bool holdsAGame(const CompanionSchedule& schedule) {
    for (int week = 1; week <= schedule.weeks(); ++week)
        for (int slot = 0; slot < schedule.gamesInWeek(week); ++slot)
            if (schedule.visitor(week, slot) != NoTeam || schedule.home(week, slot) != NoTeam)
                return true;
    return false;
}

} // namespace

HandedOutSeason findHandedOutSeason(const std::string& folder) {
    HandedOutSeason found;
    // No file leaves both fields empty, so the player is told nothing.
    const std::optional<std::string> name = findFileIgnoringCase(folder, ScheduleFileName);
    if (!name)
        return found;
    const std::string path = pathInFolder(folder, *name);
    // The path as the player knows it: the folder whole, the name as it is spelt there.
    const std::string shown = pathInFolder(shownFolder(folder), pathText(*name));
    const std::unique_ptr<ByteDevice> device = openFileDevice(path, OpenMode::Read);
    PoolSchedule pool;
    ScheduleDamage damage;
    // The device is tested first so that readSchedule gets an open one. A file can be read and
    // still be damaged, which is why damage has its own check and message below.
    if (!device || !readSchedule(pool, *device, &damage)) {
        found.refusal = formatText(SeasonUnreadableText, shown.c_str());
        return found;
    }
    if (damage.found) {
        found.refusal = formatText(SeasonDamagedText, shown.c_str());
        return found;
    }
    CompanionSchedule schedule = CompanionSchedule::fromSchedule(pool);
    if (!holdsAGame(schedule)) {
        found.refusal = formatText(SeasonWithoutGamesText, shown.c_str());
        return found;
    }
    found.schedule = std::move(schedule);
    return found;
}

CompanionSchedule seasonToPickFrom(const std::string& folder, const CompanionSchedule& builtIn,
                                   UserPort& port) {
    HandedOutSeason found = findHandedOutSeason(folder);
    if (found.schedule)
        return *found.schedule;
    // A refusal is told before the built-in season is returned, so the player knows why the file
    // was passed over.
    if (!found.refusal.empty()) {
        port.beep();
        port.message(companionBox(found.refusal, MessageIcon::Exclamation));
    }
    return builtIn;
}

std::optional<std::string> seasonLine(const CompanionSchedule& schedule) {
    if (!schedule.handedOut())
        return std::nullopt;
    return formatText("Season %d", schedule.season());
}

} // namespace varno::picks
