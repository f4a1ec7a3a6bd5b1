// SPDX-License-Identifier: MIT
#pragma once
// The schedule dialog's state and rules, apart from its controls: the working copy of
// the shown week, the current field, the team buttons, the saved flag and the moves
// between weeks. The dialog feeds it what the user does and shows what it holds.
#include <array>
#include <cstdint>
#include <optional>

#include "core/pool.h"
#include "entry/schedule_week.h"
#include "entry/week_session.h"

namespace varno::entry {

class ScheduleSession final : public WeekSession {
public:
    // Shows `week` (which becomes the pool's current week).
    ScheduleSession(Pool& pool, UserPort& port, int week);

    const ScheduleWeek& entries() const { return entries_; }
    int currentField() const { return currentField_; }
    bool saved() const { return saved_; }
    bool teamButtonEnabled(TeamId team) const { return team <= MaxTeamId && teamEnabled_[team]; }

    // A box reported focus: it becomes the current field.
    void focusBox(int boxId);
    // The text of a box was changed by the user (already upper case and cut to 3).
    void editBox(int boxId, std::string text);

    // Team button: fills the current field, disables the button and moves the field on.
    void clickTeam(TeamId team);
    void resetTeams();
    // A games radio was clicked; takes effect in the schedule at once. True when the
    // number changed and the week was shown again.
    bool chooseGames(int games);
    // Save Week: true when the week was stored.
    bool saveWeek();
    // OK: the team-name check, then the store. Nothing when the dialog may close;
    // otherwise the box to focus (the failing box, or the current field when the store
    // was refused).
    std::optional<int> confirm();

private:
    bool unsavedEntries() const override { return !saved_; }
    // A refused store (no number of games) keeps the old week.
    bool storeBeforeLeaving() override;
    void load(int week) override;
    void show(); // the current field and team buttons as a freshly shown week has them

    ScheduleWeek entries_;
    int currentField_ = sched_ids::FirstBox;
    bool saved_ = true;
    std::array<bool, MaxTeamId + 1> teamEnabled_{};
};

} // namespace varno::entry
