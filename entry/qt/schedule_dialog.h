// SPDX-License-Identifier: MIT
#pragma once
// SCHED_DLG: one week's games typed or clicked in, the number of games, week arrows.
#include "entry/qt/week_entry_dialog.h"
#include "entry/schedule_session.h"

namespace varno::entry {

class ScheduleDialog : public WeekEntryDialog {
    Q_OBJECT
public:
    ScheduleDialog(QWidget* parent, Pool& pool, UserPort& port, int week);

    const ScheduleSession& session() const { return session_; }

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void build();
    void showWeek() override;
    void weekChangeCancelled() override { focusCurrentField(); }
    void showTeamButtons();
    void focusCurrentField();
    void onOk();

    ScheduleSession session_;
};

} // namespace varno::entry
