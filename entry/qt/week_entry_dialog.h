// SPDX-License-Identifier: MIT
#pragma once
// Base of the schedule and results dialogs: the shown week's number with its two arrows,
// bound to the session's week moves, and what both dialogs build their controls with.
#include <optional>
#include <string_view>

#include "entry/week_session.h"
#include "ui/dialog.h"

namespace varno::entry {

class WeekEntryDialog : public ui::Dialog {
    Q_OBJECT
protected:
    // `session` may still be unbuilt: it is first used once the dialog is set up.
    WeekEntryDialog(QWidget* parent, std::string_view caption, Pool& pool, UserPort& port,
                    WeekSession& session, int weekNumberId);

    // The up arrow above the down arrow at the top of column `x`; a held arrow steps
    // again every `repeatMs`.
    void addWeekArrows(int x, int repeatMs);
    // True when `id` was an arrow step: the number shows the new week at once.
    bool weekArrowCommand(int id);
    // What finishing the week change did when this was an arrow's release, which
    // finishes it; nothing for any other notification.
    std::optional<WeekMove> weekArrowNotify(int id, ui::Notify code);

    // Enter anywhere but on the OK button `okId` itself walks on to the next control
    // with its text selected, as typing down a column of boxes expects. The control it
    // walked to, or nothing when OK had the focus and the dialog may go on to close.
    std::optional<int> walkOnUnlessOk(int okId);
    void focusSelected(int id);

    // Fills every control from the session's freshly loaded week.
    virtual void showWeek() = 0;
    // The user cancelled leaving the week; the number already shows it again.
    virtual void weekChangeCancelled() {}

    // Ids for labels that nothing addresses: counting down from -1, clear of real ids.
    int unnamed() { return --unnamedId_; }

    Pool& pool_;
    UserPort& port_;
    // Set while controls are filled from the session, so their change notifications
    // are not taken for the user's edits.
    bool filling_ = false;
    int unnamedId_ = 0;

private:
    void showWeekNumber(int week);

    WeekSession& weekSession_;
    int weekNumberId_;
};

} // namespace varno::entry
