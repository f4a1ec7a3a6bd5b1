// SPDX-License-Identifier: MIT
#include "picks/companion.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/folder_files.h"
#include "core/format_text.h"
#include "core/other_league.h"
#include "core/windows_1252.h"
#include "picks/companion_texts.h"
#include "picks/player_picks_printout.h"
#include "picks/week_files.h"

namespace varno::picks {

Companion::Companion(const CompanionSchedule& schedule, UserPort& port, CompanionDialogs& dialogs,
                     std::string folder)
    : schedule_(schedule), port_(port), dialogs_(dialogs), folder_(std::move(folder)) {}

bool Companion::chooseWeek() {
    const int weeks = schedule_.weeks();
    const int previous = weekToOffer(currentWeek_, weeks);
    currentWeek_ = previous;
    const std::optional<std::string> typed = port_.askText(weekQuestion(previous, weeks));
    if (!typed)
        return false;
    currentWeek_ = chosenWeek(*typed, previous, weeks);
    return true;
}

void Companion::newPicks() {
    if (!chooseWeek())
        return;
    picks_.reset();
    editPicks();
}

void Companion::open() {
    picks_.reset();
    if (!chooseWeek() || readWeekFile() == Reading::End)
        return;
    editPicks();
}

void Companion::revise() {
    if (!chooseWeek() || readWeekFile() == Reading::End)
        return;
    editPicks();
}

CompanionWeek Companion::week() const {
    return weekOf(schedule_, currentWeek_);
}

std::string Companion::pathInFolder(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
}

Companion::Reading Companion::readWeekFile() {
    const std::vector<std::string> files = weekFilesIn(folder_, currentWeek_);
    if (files.empty()) {
        port_.beep();
        port_.message(companionBox(formatText(NoPicksFoundText, currentWeek_),
                                   MessageIcon::Information, MessageButtons::Ok));
        return Reading::Continue;
    }
    if (files.size() > 1)
        return readChosenFile();
    const PicksFileRead read = readPicksFile(pathInFolder(files.front()));
    if (read.openStatus != 0) {
        Message m = companionBox(formatText(StreamInitErrorText, read.openStatus),
                                 MessageIcon::None, MessageButtons::Ok);
        m.caption = StreamInitErrorCaption;
        port_.message(m);
        return Reading::Continue;
    }
    takeRecord(read.record, files.front());
    return Reading::Continue;
}

void Companion::takeRecord(const std::optional<PicksFileRecord>& record, const std::string& name) {
    picks_ = record;
    if (!record || record->league == &schedule_.league())
        return;
    // Picks of the other league's season (left from another year, or made before the
    // season was handed out) name teams this season's games do not have: told, and the
    // dialog opens without them.
    picks_.reset();
    port_.beep();
    port_.message(companionBox(otherLeagueMessage(otherLeagueReason(
                                   pathText(name), "picks", *record->league, schedule_.league())),
                               MessageIcon::Stop, MessageButtons::Ok));
}

Companion::Reading Companion::readChosenFile() {
    const std::optional<std::string> chosen =
        port_.chooseFile(chooseWeekFileDialog(currentWeek_, folder_));
    if (!chosen)
        return Reading::End;
    const PicksFileRead read = readPicksFile(*chosen);
    if (read.openStatus != 0)
        return Reading::End;
    takeRecord(read.record, std::filesystem::path(*chosen).filename().string());
    // A name whose characters 7 and 8 make no week (a file chosen under "All Files")
    // leaves the week as it was rather than showing a week that does not exist.
    currentWeek_ = weekOfFileName(*chosen, schedule_.weeks()).value_or(currentWeek_);
    return Reading::Continue;
}

void Companion::editPicks() {
    if (!dialogs_.editPicks(week(), picks_))
        return;
    saved_ = false;
    saveAndReviewEnabled_ = true;
}

void Companion::save() {
    // A name read from a file that could lead out of the folder is refused like none.
    if (!picks_ || picks_->poolName.empty() || !poolNameFitsFileName(picks_->poolName)) {
        port_.beep();
        port_.message(companionBox(InvalidPicksText, MessageIcon::Information, MessageButtons::Ok));
        return;
    }
    // The name is text of the picks' code page; the folder spells it in UTF-8.
    std::string shown = picksFileName(picks_->poolName, currentWeek_, CompanionPicksExtension);
    std::string name = fileNameOf(shown);
    std::optional<std::string> replaced;
    // The administrator's program spells the extension in capitals and both match names
    // ignoring case: a file of this player and week under another spelling is the same
    // file, so it is the one asked about and replaced. One named the old way, in single
    // bytes, is replaced by the same name in UTF-8.
    if (const std::optional<std::string> existing = findFileIgnoringCase(folder_, shown)) {
        shown = matchingText(*existing, shown).value_or(shown);
        port_.beep();
        if (port_.message(companionBox(OverwritePrefix + shown + "?", MessageIcon::Question,
                                       MessageButtons::YesNoCancel)) != Answer::Yes)
            return;
        name = fileNameOf(shown);
        if (name != *existing)
            replaced = *existing;
    }
    if (!writePicksFile(pathInFolder(name), *picks_)) {
        port_.beep();
        port_.message(
            companionBox(shown + NotSavedSuffix, MessageIcon::Exclamation, MessageButtons::Ok));
        return;
    }
    saved_ = true;
    if (replaced) {
        // The new file is whole by now; one left behind would only be asked about.
        std::error_code ignored;
        std::filesystem::remove(pathInFolder(*replaced), ignored);
    }
    port_.message(companionBox(formatText(SavedText, shown.c_str(), shownFolder(folder_).c_str()),
                               MessageIcon::Information));
}

void Companion::review() {
    if (!picks_) {
        // Open dropped them and was then cancelled: there is nothing to show.
        port_.beep();
        port_.message(companionBox(formatText(NoPicksFoundText, currentWeek_),
                                   MessageIcon::Information, MessageButtons::Ok));
        return;
    }
    const int end = dialogs_.review(reviewTexts(*picks_, week()));
    if (end == rev_dlg::Print)
        print();
    else if (end == rev_dlg::Revise)
        revise();
}

void Companion::print() {
    if (!picks_) {
        port_.beep();
        port_.message(companionBox(CannotPrintText, MessageIcon::Information, MessageButtons::Ok));
        return;
    }
    PlayerPicksPrintout printout(printedPicks(*picks_, week()));
    port_.print(printout);
}

bool Companion::mayClose() {
    if (!picks_ || saved_)
        return true;
    return port_.message(companionBox(UnsavedPicksText, MessageIcon::Question,
                                      MessageButtons::YesNo)) == Answer::No;
}

} // namespace varno::picks
