// SPDX-License-Identifier: MIT
#include "picks/qt/pick_dialog.h"

#include <QRadioButton>

#include "picks/companion_texts.h"

namespace varno::picks {

namespace {
// Shows a PickForm as boxes and radio buttons and reads it back from them. The constructor makes a
// row for each slot, setupDialog fills the controls from openingForm, and canClose gathers them
// with form() and hands them to checkPicks, which is what changes the picks. The port, the week
// and the picks are held by reference, so all three must outlive the dialog.
constexpr int PoolNameLabel = 311, WeekLabel = 312, TiebreakerLabel = 313, VisHead = 314,
              HomeHead = 315;
// In dialog units: slot 0 is at 46 and slot 15 at 46 + 15 * 10 = 196.
constexpr int FirstRow = 46, RowHeight = 10;
// The "at" between a game's two buttons.
constexpr int atLabel(int slot) {
    // Slots 0 to 15 give 420 to 435, clear of gameLabel's 401 to 416.
    return PickDialog::AtLabel + slot;
}
} // namespace

PickDialog::PickDialog(QWidget* parent, UserPort& port, const CompanionWeek& week,
                       std::optional<PicksFileRecord>& picks)
    : Dialog(parent, CompanionCaption), port_(port), week_(week), picks_(picks) {
    using namespace pick_dlg;
    addStatic(PoolNameLabel, "Pool name:");
    addEdit(PoolName, PoolNameLength, true);
    addStatic(WeekLabel, "Week No.");
    addStatic(Week, std::to_string(week.week));
    addStatic(TiebreakerLabel, "Tiebreaker:");
    addEdit(Tiebreaker, TiebreakerLength);
    addStatic(VisHead, "Vis");
    addStatic(HomeHead, "Home");
    place(PoolNameLabel, 8, 8, 46, 10);
    place(PoolName, 56, 6, 34, 12);
    place(WeekLabel, 110, 8, 40, 10);
    place(Week, 152, 8, 16, 10);
    place(TiebreakerLabel, 8, 24, 46, 10);
    place(Tiebreaker, 56, 22, 18, 12);
    place(VisHead, 24, FirstRow - 10, 30, 8);
    place(HomeHead, 80, FirstRow - 10, 30, 8);
    // A row for each slot a week of the league holds: 15 in 1995, 16 in the NFL league.
    for (int slot = 0; slot < week.slotCount; ++slot) {
        const auto s = std::size_t(slot);
        const int y = FirstRow + slot * RowHeight;
        addStatic(gameLabel(slot), std::to_string(slot + 1) + ".", ui::Align::Right);
        // Each game's two buttons are one group: choosing one clears the other.
        addRadio(visitorButton(slot), week.visitorTexts[s], slot + 1);
        addStatic(atLabel(slot), "at", ui::Align::Center);
        addRadio(homeButton(slot), week.homeTexts[s], slot + 1);
        place(gameLabel(slot), 4, y, 14, 9);
        place(visitorButton(slot), 22, y, 40, 9);
        place(atLabel(slot), 62, y, 14, 9);
        place(homeButton(slot), 78, y, 40, 9);
        // A side without a team has its button both disabled and hidden. Slots from week.games on
        // still get their row, but without a number, and "at" shows only between two teams.
        const bool visitor = showsButton(week, slot, Side::Visitor);
        const bool home = showsButton(week, slot, Side::Home);
        enable(visitorButton(slot), visitor);
        show(visitorButton(slot), visitor);
        enable(homeButton(slot), home);
        show(homeButton(slot), home);
        show(gameLabel(slot), slot < week.games);
        show(atLabel(slot), visitor && home);
    }
    addButton(Ok, "OK", true);
    addButton(Cancel, "Cancel");
    place(Ok, 136, FirstRow, 44, 14);
    place(Cancel, 136, FirstRow + 20, 44, 14);
    // The height follows the slots: 46 + 160 + 6 = 212 for 16 of them, 202 for 15.
    setSizeDlu(190, FirstRow + week.slotCount * RowHeight + 6);
}

void PickDialog::setupDialog() {
    using namespace pick_dlg;
    // Without picks in memory the form has empty texts and each side is None, so the loop clears
    // both buttons of each game.
    const PickForm opening = openingForm(picks_, week_);
    setText(PoolName, opening.poolName);
    setText(Tiebreaker, opening.tiebreaker);
    for (int slot = 0; slot < week_.slotCount; ++slot) {
        const Side side = opening.sides[std::size_t(slot)];
        setChecked(visitorButton(slot), side == Side::Visitor);
        setChecked(homeButton(slot), side == Side::Home);
    }
    centerOnScreen();
    focus(PoolName);
}

PickForm PickDialog::form() const {
    using namespace pick_dlg;
    PickForm form;
    form.poolName = text(PoolName);
    form.tiebreaker = text(Tiebreaker);
    for (int slot = 0; slot < week_.slotCount; ++slot) {
        // Sides start as None, so a game with neither button chosen stays None and checkPicks asks
        // about it.
        Side& side = form.sides[std::size_t(slot)];
        if (isChecked(visitorButton(slot)))
            side = Side::Visitor;
        else if (isChecked(homeButton(slot)))
            side = Side::Home;
    }
    return form;
}

bool PickDialog::canClose() {
    const PickCheck check = checkPicks(form(), week_, picks_, port_);
    switch (check.end) {
    case PickCheck::End::Ok:
        return true;
    case PickCheck::End::Stay:
        focus(check.focusId);
        // Only the two text boxes have text to select; for a game not picked, focusId is a radio
        // button.
        if (check.focusId == pick_dlg::PoolName || check.focusId == pick_dlg::Tiebreaker)
            selectAll(check.focusId);
        return false;
    case PickCheck::End::Cancelled:
        // The user gave up at one of the questions: the dialog ends with Cancel's id instead of
        // OK's, so editPicks returns false.
        end(pick_dlg::Cancel);
        return false;
    }
    return false;
}

} // namespace varno::picks
