// SPDX-License-Identifier: MIT
#include "entry/qt/week_entry_dialog.h"

#include "entry/week_change.h"
#include "ui/arrow_button.h"

namespace varno::entry {

// Lets the user step through weeks with two arrows and walk down the boxes with Enter. While an
// arrow is held, its commands move only the session's pending week and the number on screen. The
// release finishes the change, and its outcome decides whether the controls are refilled or the
// number is put back.
WeekEntryDialog::WeekEntryDialog(QWidget* parent, std::string_view caption, Pool& pool,
                                 UserPort& port, WeekSession& session, int weekNumberId)
    : ui::Dialog(parent, caption), pool_(pool), port_(port), weekSession_(session),
      weekNumberId_(weekNumberId) {}

void WeekEntryDialog::addWeekArrows(int x, int repeatMs) {
    addArrow(WeekUpId, ui::ArrowDirection::Up, repeatMs);
    place(WeekUpId, x, 2, 10, 7);
    addArrow(WeekDownId, ui::ArrowDirection::Down, repeatMs);
    place(WeekDownId, x, 10, 10, 7);
}

std::optional<int> WeekEntryDialog::walkOnUnlessOk(int okId) {
    // Tested before the focus moves; afterwards OK could have the focus merely because the walk
    // reached it.
    if (focusedId() == okId)
        return std::nullopt;
    focusNextChild();
    const int now = focusedId();
    selectAll(now);
    return now;
}

void WeekEntryDialog::focusSelected(int id) {
    focus(id);
    selectAll(id);
}

void WeekEntryDialog::showWeekNumber(int week) {
    setText(weekNumberId_, std::to_string(week));
}

bool WeekEntryDialog::weekArrowCommand(int id) {
    if (id != WeekUpId && id != WeekDownId)
        return false;
    weekSession_.stepWeek(id == WeekUpId ? +1 : -1);
    showWeekNumber(weekSession_.shownWeekNumber());
    return true;
}

std::optional<WeekMove> WeekEntryDialog::weekArrowNotify(int id, ui::Notify code) {
    // Steps arrive as commands, so a long hold causes one week change at its end and not one for
    // each step.
    if (code != ui::Notify::Released || (id != WeekUpId && id != WeekDownId))
        return std::nullopt;
    const WeekMove move = weekSession_.finishWeekChange();
    switch (move) {
    case WeekMove::Moved:
        showWeek();
        break;
    case WeekMove::Cancelled:
        // The steps had already changed the number on screen, while week() is still the week whose
        // entries are shown.
        showWeekNumber(weekSession_.week());
        weekChangeCancelled();
        break;
    case WeekMove::Unchanged:
        showWeekNumber(weekSession_.week());
        break;
    }
    return move;
}

} // namespace varno::entry
