// SPDX-License-Identifier: MIT
#include "picks/pick_entry.h"

#include <cstdint>

#include "core/format_text.h"
#include "core/text_case.h"
#include "core/week_prompt.h"
#include "picks/companion_texts.h"

namespace varno::picks {

namespace {

std::string capitals(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        c = upperCase1252(c);
    return upper;
}

// The first button of a game the user can be sent back to.
int gameFocus(const CompanionWeek& week, int slot) {
    // Visitor is also the answer when neither button shows; home is taken only when it alone does.
    return showsButton(week, slot, Side::Visitor) || !showsButton(week, slot, Side::Home)
               ? pick_dlg::visitorButton(slot)
               : pick_dlg::homeButton(slot);
}

} // namespace

PickForm openingForm(const std::optional<PicksFileRecord>& picks, const CompanionWeek& week) {
    PickForm form;
    if (!picks)
        return form;
    form.poolName = picks->poolName;
    form.tiebreaker = std::to_string(picks->tiebreaker);
    const League& league = *picks->league;
    for (int slot = 0; slot < week.slotCount && slot < MaxSlotsPerWeek; ++slot) {
        const auto s = std::size_t(slot);
        const std::string_view pick = pickText(league, picks->picks[s]);
        if (pick.empty())
            continue;
        if (pick == week.visitorTexts[s])
            form.sides[s] = Side::Visitor;
        else if (pick == week.homeTexts[s])
            form.sides[s] = Side::Home;
    }
    return form;
}

bool showsButton(const CompanionWeek& week, int slot, Side side) {
    if (slot < 0 || slot >= week.slotCount || slot >= MaxSlotsPerWeek || side == Side::None)
        return false;
    const auto s = std::size_t(slot);
    return !(side == Side::Visitor ? week.visitorTexts[s] : week.homeTexts[s]).empty();
}

std::optional<int> tiebreakerOf(std::string_view text) {
    const std::optional<unsigned> value = readUnsigned(text);
    // The record keeps the tiebreaker in 16 signed bits: 32767 passes, 32768 is refused like text
    // that is no number.
    if (!value || *value > unsigned(INT16_MAX))
        return std::nullopt;
    return int(*value);
}

PickCheck checkPicks(const PickForm& form, const CompanionWeek& week,
                     std::optional<PicksFileRecord>& picks, UserPort& port) {
    using End = PickCheck::End;
    if (form.poolName.empty()) {
        port.beep();
        const Answer answer = port.message(
            companionBox(NoPoolNameText, MessageIcon::Information, MessageButtons::OkCancel));
        if (answer == Answer::Ok)
            return {End::Stay, pick_dlg::PoolName};
        return {End::Cancelled, 0};
    }
    // The name becomes the picks file's name: one that could lead out of the folder is
    // sent back before anything changes.
    if (!poolNameFitsFileName(form.poolName)) {
        port.beep();
        port.message(companionBox(UnsafePoolNameText, MessageIcon::Stop, MessageButtons::Ok));
        return {End::Stay, pick_dlg::PoolName};
    }

    // The new record is built aside and becomes the picks in memory only when every
    // check passed: a check answered No or Cancel, or one that sends the user back, keeps
    // the picks the dialog opened with, so they can still be saved or reviewed.
    PicksFileRecord record(*week.league);
    record.poolName = capitals(form.poolName);
    record.week = std::int16_t(week.week);

    const std::optional<int> tiebreaker = tiebreakerOf(form.tiebreaker);
    if (!tiebreaker) {
        port.beep();
        const Answer answer = port.message(
            companionBox(BadTiebreakerText, MessageIcon::Question, MessageButtons::YesNo));
        if (answer == Answer::Yes)
            return {End::Stay, pick_dlg::Tiebreaker};
        return {End::Cancelled, 0};
    }
    record.tiebreaker = std::int16_t(*tiebreaker);

    for (int slot = 0; slot < week.games && slot < week.slotCount; ++slot) {
        const auto s = std::size_t(slot);
        switch (form.sides[s]) {
        case Side::Visitor:
            record.picks[s] = week.visitors[s];
            continue;
        case Side::Home:
            record.picks[s] = week.homes[s];
            continue;
        case Side::None:
            break;
        }
        port.beep();
        const Answer answer =
            port.message(companionBox(formatText(GameNotPickedText, slot + 1),
                                      MessageIcon::Question, MessageButtons::YesNoCancel));
        if (answer == Answer::Yes)
            return {End::Stay, gameFocus(week, slot)};
        if (answer != Answer::No)
            return {End::Cancelled, 0};
    }
    picks = std::move(record);
    return {End::Ok, 0};
}

} // namespace varno::picks
