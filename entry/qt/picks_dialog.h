// SPDX-License-Identifier: MIT
#pragma once
// PICKS_DLG: one player's picks and tiebreaker for a week, chosen by team buttons or read
// in with AutoRead; player and week arrows; the all-picks window and the NFL utilities.
#include <functional>

#include "entry/picks_session.h"
#include "entry/qt/week_entry_dialog.h"

namespace varno::entry {

class PicksDialog : public WeekEntryDialog {
    Q_OBJECT
public:
    // `runCommand` runs one of the main window's commands (the NFL utilities) as its
    // own buttons and menus would.
    PicksDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                std::function<void(int command)> runCommand = {});

    PicksSession& session() { return session_; }

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void build();
    void addAccelerator(int hiddenButtonId);
    void keepLookingActive();
    void showWeek() override;
    void weekChangeCancelled() override;
    void showPlayer(const PlayerMove& move);
    void showBoxes();
    void checkTiebreakerLater(int delayMs = 0);
    void onOk();

    PicksSession session_;
    std::function<void(int)> runCommand_;
};

} // namespace varno::entry
