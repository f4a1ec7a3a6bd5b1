#pragma once
// SCHED_DLG: one week's games typed or clicked in, the number of games, week arrows.
#include "entry/schedule_session.h"
#include "ui/dialog.h"

namespace varno::entry {

class ScheduleDialog : public ui::Dialog {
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
    void showWeek();
    void showTeamButtons();
    void focusCurrentField();
    void onOk();
    int unnamed() { return --unnamedId_; }

    Pool& pool_;
    UserPort& port_;
    ScheduleSession session_;
    bool filling_ = false;
    int unnamedId_ = 0;
};

} // namespace varno::entry
