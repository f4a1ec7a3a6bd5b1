// SPDX-License-Identifier: MIT
#pragma once
// SCORE_DLG: winners and scores of one week's games, ties, printing, week arrows.
#include "entry/qt/week_entry_dialog.h"
#include "entry/results_session.h"

namespace varno::entry {

class ResultsDialog : public WeekEntryDialog {
    Q_OBJECT
public:
    ResultsDialog(QWidget* parent, Pool& pool, UserPort& port, int week);

    ResultsSession& session() { return session_; }

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void build();
    void showWeek() override;
    void showRow(int game);
    void onOk();

    ResultsSession session_;
};

} // namespace varno::entry
