// SPDX-License-Identifier: MIT
#include "entry/qt/results_dialog.h"

#include "dialogs/help_request.h"
#include "entry/qt/entry_dialogs.h"
#include "ui/colors.h"

namespace varno::entry {

namespace {

// Lets the user enter winners and points for one week's games, one row per game, while a session
// object holds the data and the rules. The constructor builds controls for every slot the league
// allows, and setupDialog then fills them for the current week. User actions arrive through
// command and notify, which pass them to the session and redraw the affected row from its entries.
// The filling_ flag is up while code writes to the boxes, so that those writes are not taken for
// user input. Focus on a winner box tells the session which game Clear Entry and Enter Tie act on.
constexpr int ArrowRepeatMs = 250;
// Used for both the first game row and the first button, so the two columns start level.
constexpr int FirstRowY = 26;
constexpr int RowStep = 12;

// Games count from 1: game 1 sits at 26 and game 3 at 26 + 12 * 2 = 50. Passing one more than the
// last game gives the y just below the last row, which sizes the dialog.
int rowY(int game) {
    return FirstRowY + RowStep * (game - 1);
}

} // namespace

// The base class is constructed before session_, so its constructor may keep the reference but
// must not call into it. build() waits for the body because it asks the session for the league's
// slots.
ResultsDialog::ResultsDialog(QWidget* parent, Pool& pool, UserPort& port, int week)
    : WeekEntryDialog(parent, ResultsCaption, pool, port, session_, score_ids::WeekNumber),
      session_(pool, port, week) {
    build();
}

// Boxes are made for all slots, not just this week's games, so moving to another week only has to
// fill, show or hide them.
void ResultsDialog::build() {
    const int gameSlots = session_.league().slotsPerWeek;
    for (int game = 1; game <= gameSlots; ++game) {
        const int y = rowY(game);
        addCombo(winnerBoxId(game));
        place(winnerBoxId(game), 104, y, 38, 11);
        addEdit(winPointsId(game), int(PointsBoxLength), false, ui::Align::Right);
        place(winPointsId(game), 146, y, 20, 11);
        // Both scores right-aligned, so their digits line up like the scores printed.
        addEdit(losePointsId(game), int(PointsBoxLength), false, ui::Align::Right);
        place(losePointsId(game), 182, y, 20, 11);
    }
    const struct {
        int id;
        const char* text;
    } buttons[] = {{score_ids::ClearEntry, "Clear &Entry"},
                   {score_ids::EnterTie, "Enter &Tie"},
                   {score_ids::SaveResults, "&Save Results"},
                   {score_ids::Print, "&Print"},
                   {score_ids::Help, "&Help"},
                   {score_ids::Cancel, "&Cancel"},
                   {score_ids::Ok, "&OK"}};
    // Seven buttons 20 units apart run from y 26 down to 146.
    int buttonY = FirstRowY;
    for (const auto& button : buttons) {
        addButton(button.id, button.text, button.id == score_ids::Ok);
        place(button.id, 214, buttonY, 64, 14);
        buttonY += 20;
    }
    addWeekArrows(214, ArrowRepeatMs);

    // Fixed texts need no lasting id: unnamed() supplies one and unnamedId_ repeats it for the
    // place() call, which therefore has to come before the next unnamed().
    addStatic(unnamed(), ResultsHeading);
    place(unnamedId_, 8, 5, 140, 9);
    addStatic(unnamed(), "NFL Week", ui::Align::Right);
    place(unnamedId_, 150, 5, 46, 9);
    addStatic(score_ids::WeekNumber, "");
    place(score_ids::WeekNumber, 199, 5, 14, 9);
    addStatic(unnamed(), "WP", ui::Align::Right);
    place(unnamedId_, 146, 16, 20, 9);
    addStatic(unnamed(), "LP", ui::Align::Right);
    place(unnamedId_, 182, 16, 20, 9);
    for (int game = 1; game <= gameSlots; ++game) {
        // Labels sit one unit lower than the boxes of their row, so game 1's are at 27 beside
        // boxes at 26.
        const int y = rowY(game) + 1;
        // Rows from FirstNamedGame on can be absent in a short week, so their labels get ids that
        // showWeek can find again to blank them. Earlier rows stay on screen and their fixed
        // labels are never touched again.
        const bool named = game >= FirstNamedGame;
        const int row = game - FirstNamedGame;
        const int number = named ? score_ids::FirstNumberLabel + row : unnamed();
        addStatic(number, std::to_string(game), ui::Align::Right);
        place(number, 2, y, 12, 9);
        addStatic(resultVisitorLabelId(game), "", ui::Align::Center);
        place(resultVisitorLabelId(game), 17, y, 22, 9);
        const int at = named ? score_ids::FirstAtLabel + row : unnamed();
        addStatic(at, "at", ui::Align::Center);
        place(at, 39, y, 10, 9);
        addStatic(resultHomeLabelId(game), "", ui::Align::Center);
        place(resultHomeLabelId(game), 49, y, 22, 9);
        const int wonBy = named ? score_ids::FirstWonByLabel + row : unnamed();
        addStatic(wonBy, "won by");
        place(wonBy, 73, y, 30, 9);
        const int dash = named ? score_ids::FirstDashLabel + row : unnamed();
        addStatic(dash, "---", ui::Align::Center);
        place(dash, 167, y, 14, 9);
    }

    // A row lower for a 16-game league; a 1995 pool's dialog keeps its size.
    setSizeDlu(286, rowY(gameSlots + 1) + 6);
    ui::applyDialogColors(this, pool_.config.colors);
    for (int game = 1; game <= gameSlots; ++game)
        for (int id : {winnerBoxId(game), winPointsId(game), losePointsId(game)})
            ui::applyEditColors(control(id), pool_.config.colors);
}

void ResultsDialog::setupDialog() {
    centerOnScreen();
    showWeek();
}

// Redraws one game from the session's entries. The flag is cleared at the end, not restored, so a
// caller that set it beforehand has to set it again afterwards.
void ResultsDialog::showRow(int game) {
    filling_ = true;
    const ResultRow& row = session_.entries().row(game);
    const int box = winnerBoxId(game);
    clearItems(box);
    for (const std::string& choice : row.choices)
        addItem(box, choice);
    // A winner that is no entry of the list (the empty text included) shows no selection.
    setSelectedIndex(box, row.winner.empty() ? -1 : findItem(box, row.winner));
    setText(winPointsId(game), row.winPoints);
    setText(losePointsId(game), row.losePoints);
    filling_ = false;
}

// Walks every slot, not only the week's games, so that teams left from a longer week are wiped.
// With 13 games, row 14 gets empty team labels.
void ResultsDialog::showWeek() {
    const int games = session_.games();
    for (int game = 1; game <= session_.league().slotsPerWeek; ++game) {
        showRow(game);
        const bool inWeek = game <= games;
        setText(resultVisitorLabelId(game), inWeek ? session_.visitorLabel(game) : "");
        setText(resultHomeLabelId(game), inWeek ? session_.homeLabel(game) : "");
        if (game < FirstNamedGame)
            continue;
        // Boxes are hidden, while the fixed labels of the row are emptied instead.
        const bool shown = resultRowShown(game, games);
        for (int id : {resultVisitorLabelId(game), resultHomeLabelId(game), winnerBoxId(game),
                       winPointsId(game), losePointsId(game)})
            show(id, shown);
        const int row = game - FirstNamedGame;
        setText(score_ids::FirstNumberLabel + row, shown ? std::to_string(game) : "");
        setText(score_ids::FirstAtLabel + row, shown ? "at" : "");
        setText(score_ids::FirstWonByLabel + row, shown ? "won by" : "");
        setText(score_ids::FirstDashLabel + row, shown ? "---" : "");
    }
    setText(score_ids::WeekNumber, std::to_string(session_.week()));
    focus(score_ids::FirstWinnerBox);
}

void ResultsDialog::command(int id) {
    if (weekArrowCommand(id))
        return;
    // Despite its name, currentGame() gives a winner box id: FirstWinnerBox + 2 becomes game 3. It
    // is read before the session acts, so the row redrawn is the one that was current at the
    // click.
    const int current = session_.currentGame() - score_ids::FirstWinnerBox + 1;
    switch (id) {
    case score_ids::ClearEntry:
        session_.clearEntry();
        showRow(current);
        return;
    case score_ids::EnterTie: {
        const int box = winnerBoxId(current);
        // TIE shows while the points are asked for.
        filling_ = true;
        setSelectedIndex(box, findItem(box, std::string(TieText)));
        filling_ = false;
        session_.enterTie();
        // Redraws from the entries whatever came of the question, replacing the provisional TIE
        // selection if the session did not keep it.
        showRow(current);
        return;
    }
    case score_ids::SaveResults:
        session_.saveResults();
        return;
    case score_ids::Print:
        session_.print();
        return;
    case score_ids::Help:
        showHelpTopic(port_, ResultsHelpTopic);
        return;
    case score_ids::Ok:
        onOk();
        return;
    case score_ids::Cancel:
        end(score_ids::Cancel);
        return;
    default:
        return;
    }
}

// Closes only when walkOnUnlessOk returns nothing and the session has no objection. A game number
// from confirm() sends the user to that game's winning points and keeps the dialog open.
void ResultsDialog::onOk() {
    if (walkOnUnlessOk(score_ids::Ok))
        return;
    if (const auto game = session_.confirm()) {
        focusSelected(winPointsId(*game));
        return;
    }
    end(score_ids::Ok);
}

void ResultsDialog::notify(int id, ui::Notify code) {
    if (weekArrowNotify(id, code))
        return;
    if (isWinnerBox(id)) {
        const int game = id - score_ids::FirstWinnerBox + 1;
        // Not held back by filling_, since the session must follow the focus even when code moves
        // it.
        if (code == ui::Notify::SetFocus)
            session_.focusWinnerBox(id);
        else if (code == ui::Notify::SelChange && !filling_)
            session_.chooseWinner(game, text(id));
        return;
    }
    if (code == ui::Notify::Changed && !filling_) {
        const int gameSlots = session_.league().slotsPerWeek;
        // Ids turn into game numbers by their distance from the first box, so FirstWinPoints + 4
        // is game 5. The upper bound is exclusive and follows the league's slots.
        if (id >= score_ids::FirstWinPoints && id < score_ids::FirstWinPoints + gameSlots)
            session_.editWinPoints(id - score_ids::FirstWinPoints + 1, text(id));
        else if (id >= score_ids::FirstLosePoints && id < score_ids::FirstLosePoints + gameSlots)
            session_.editLosePoints(id - score_ids::FirstLosePoints + 1, text(id));
    }
}

int runResultsDialog(QWidget* parent, Pool& pool, UserPort& port, int week) {
    ResultsDialog dialog(parent, pool, port, week);
    // The dialog object outlives run(), so its session can still be used below.
    const int result = dialog.run();
    // The shown week is stored once more on OK; the caller saves the file.
    if (result == score_ids::Ok)
        dialog.session().saveResults();
    return result;
}

} // namespace varno::entry
