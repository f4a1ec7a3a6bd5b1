// SPDX-License-Identifier: MIT
#include "entry/results_session.h"

#include "print/line_list_printout.h"

namespace varno::entry {

namespace {

// Keeps one week of results as text while it is edited and writes it to the schedule only on a
// save, on OK or on leaving the week. Loading a week replaces the rows and clears the changed
// flag; edits set the flag, and OK uses it to decide whether to store. The current game is held as
// a winner box id, so Clear Entry and Enter Tie turn it into a game number first.
std::string cut(std::string text, std::size_t length) {
    if (text.size() > length)
        text.resize(length);
    return text;
}

} // namespace

ResultsSession::ResultsSession(Pool& pool, UserPort& port, int week)
    : WeekSession(pool, port, week) {
    // A base constructor cannot reach this class's override of load, so the first load happens
    // here.
    load(week);
}

void ResultsSession::load(int week) {
    week_ = week;
    entries_ = prepareResultsWeek(pool_.schedule, week);
    currentGame_ = score_ids::FirstWinnerBox;
    changed_ = false;
}

std::string ResultsSession::visitorLabel(int game) const {
    return std::string(league().teamText(pool_.schedule.game(week_, game - 1).visitor()));
}

std::string ResultsSession::homeLabel(int game) const {
    return std::string(league().teamText(pool_.schedule.game(week_, game - 1).home()));
}

void ResultsSession::focusWinnerBox(int boxId) {
    if (isWinnerBox(boxId))
        currentGame_ = boxId;
}

void ResultsSession::chooseWinner(int game, std::string text) {
    entries_.row(game).winner = cut(std::move(text), 3);
    changed_ = true;
}

void ResultsSession::editWinPoints(int game, std::string text) {
    entries_.row(game).winPoints = cut(std::move(text), PointsBoxLength);
    changed_ = true;
}

void ResultsSession::editLosePoints(int game, std::string text) {
    entries_.row(game).losePoints = cut(std::move(text), PointsBoxLength);
    changed_ = true;
}

void ResultsSession::clearEntry() {
    if (isWinnerBox(currentGame_)) {
        ResultRow& row = entries_.row(currentGame_ - score_ids::FirstWinnerBox + 1);
        row.winner.clear();
        row.winPoints.clear();
        row.losePoints.clear();
    }
    changed_ = true;
}

void ResultsSession::enterTie() {
    // Box 1512 gives 1512 - 1501 + 1 = game 12.
    const int game = currentGame_ - score_ids::FirstWinnerBox + 1;
    ResultRow& row = entries_.row(game);
    row.winner = std::string(TieText);
    changed_ = true;
    TextRequest request;
    request.caption = MainCaption;
    request.prompt = tiePromptText(visitorLabel(game), homeLabel(game));
    request.size = int(PointsBoxLength) + 1;
    const std::optional<std::string> answer = port_.askText(request);
    if (!answer) {
        // After a cancelled prompt the game has no winner, while its points stay as they were.
        row.winner.clear();
        return;
    }
    // Both boxes get the same text, so the tie passes the equal points check: "013" becomes "13"
    // in each.
    row.winPoints = row.losePoints = tiePointsText(*answer);
}

void ResultsSession::saveResults() {
    storeResultsWeek(pool_.schedule, week_, entries_);
    changed_ = false;
}

std::optional<int> ResultsSession::confirm() {
    // Checked before anything is stored, so OK puts no failing entries into the schedule.
    if (const auto problem = checkResults(entries_, games())) {
        port_.say(problem->text, MessageIcon::Stop, MessageButtons::Ok, true);
        return problem->game;
    }
    // Without changes the schedule is not stored again and so not marked dirty.
    if (changed_)
        saveResults();
    return std::nullopt;
}

bool ResultsSession::print() {
    // Uses the rows as edited, so the printout includes results that are not yet stored.
    const std::vector<std::string> lines = resultsPrintLines(pool_.schedule, week_, entries_);
    print::LineListPrintout printout(ResultsPrintTitle, lines);
    return port_.print(printout);
}

bool ResultsSession::storeBeforeLeaving() {
    // Storing results is never refused.
    storeResultsWeek(pool_.schedule, week_, entries_);
    return true;
}

} // namespace varno::entry
