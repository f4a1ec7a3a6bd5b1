// SPDX-License-Identifier: MIT
#pragma once
// The weekly data-entry dialogs as the main window runs them. Each shows `week` (the week
// the prompt returned) and returns the id it ended with: 1 OK, 2 Cancel.
#include <functional>

class QWidget;

namespace varno {
struct Pool;
class UserPort;
} // namespace varno

namespace varno::entry {

// Games 11 on have labels of their own in the weekly dialogs (ids from 1911), as their rows
// or columns may hide.
inline constexpr int FirstNamedGame = 11;

// SCHED_DLG. OK stores the shown week; the caller saves the schedule when it is dirty.
int runScheduleDialog(QWidget* parent, Pool& pool, UserPort& port, int week);
// SCORE_DLG. OK stores the shown week; the caller saves the schedule when it is dirty
// and offers the final standings when finalStandingsAvailable() says so.
int runResultsDialog(QWidget* parent, Pool& pool, UserPort& port, int week);
// SPREAD_DLG. OK stores the spreads and saves the pool's schedule file itself. With the
// point-spread feature off nothing opens and the result is 2.
int runSpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week);
// PICKS_DLG. Players are stored as the dialog leaves them and the consensus of the week
// shown last is worked out again; the caller saves the players file when it is dirty.
// `runCommand` runs a main-window command (the NFL utilities) from the dialog.
int runPicksDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                   std::function<void(int command)> runCommand);

} // namespace varno::entry
