// SPDX-License-Identifier: MIT
#pragma once
// The results dialog's state and rules, apart from its controls: the prepared week, the
// current game, the changed flag, Clear Entry, Enter Tie, the checks before OK, the
// printout and the moves between weeks.
#include <optional>
#include <string>
#include <vector>

#include "core/pool.h"
#include "entry/results_week.h"
#include "entry/week_session.h"

namespace varno::entry {

class ResultsSession final : public WeekSession {
public:
    // Prepares and shows `week` (which becomes the pool's current week).
    ResultsSession(Pool& pool, UserPort& port, int week);

    int games() const { return pool_.schedule.gamesPerWeek(week_); }
    const ResultsWeek& entries() const { return entries_; }
    // Winner box id (1501..1516) of the game Clear Entry and Enter Tie act on.
    int currentGame() const { return currentGame_; }
    bool changed() const { return changed_; }
    // Visitor and home labels of game k (from the schedule).
    std::string visitorLabel(int game) const;
    std::string homeLabel(int game) const;

    void focusWinnerBox(int boxId);
    void chooseWinner(int game, std::string text);
    void editWinPoints(int game, std::string text);
    void editLosePoints(int game, std::string text);

    void clearEntry();
    void enterTie();
    void saveResults();
    // OK: nothing when the dialog may close (the week stored if it was changed);
    // otherwise the game whose winning-points box takes the focus.
    std::optional<int> confirm();
    // Prints the shown entries as "NFL RESULTS"; false when the job did not run.
    bool print();

private:
    bool unsavedEntries() const override { return changed_; }
    bool storeBeforeLeaving() override;
    void load(int week) override;

    ResultsWeek entries_;
    int currentGame_ = score_ids::FirstWinnerBox;
    bool changed_ = false;
};

} // namespace varno::entry
