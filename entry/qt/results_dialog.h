#pragma once
// SCORE_DLG: winners and scores of one week's games, ties, printing, week arrows.
#include "entry/results_session.h"
#include "ui/dialog.h"

namespace varno::entry {

class ResultsDialog : public ui::Dialog {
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
    void showWeek();
    void showRow(int game);
    void onOk();
    int unnamed() { return --unnamedId_; }

    Pool& pool_;
    UserPort& port_;
    ResultsSession session_;
    bool filling_ = false;
    int unnamedId_ = 0;
};

} // namespace varno::entry
