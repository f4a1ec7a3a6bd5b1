// SPDX-License-Identifier: MIT
#pragma once
// SPREAD_DLG: favourite and points of each game of one week; OK stores and saves.
#include "core/pool.h"
#include "entry/spread_session.h"
#include "ui/dialog.h"

namespace varno::entry {

class SpreadDialog : public ui::Dialog {
    Q_OBJECT
public:
    SpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week);

    SpreadSession& session() { return session_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void build();
    // The session's range check of the game's box; when it fails the focus is back in
    // the box with its text selected.
    bool checkPointsBox(int game);
    void refocusPointsBox(int game);
    void onOk();
    int unnamed() { return --unnamedId_; }

    Pool& pool_;
    SpreadSession session_;
    // Set while a check moves the focus, so that leaving a box then is no leaving.
    bool checking_ = false;
    // Set while controls are filled from the session, so their change notifications
    // are not taken for the user's edits.
    bool filling_ = false;
    int unnamedId_ = 0;
};

} // namespace varno::entry
