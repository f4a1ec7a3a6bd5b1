// SPDX-License-Identifier: MIT
#include "entry/qt/schedule_dialog.h"

#include <QLineEdit>

#include "core/schedule.h"
#include "dialogs/help_request.h"
#include "entry/qt/entry_dialogs.h"
#include "ui/colors.h"

namespace varno::entry {

namespace {

// Lets the user set up one week's schedule in columns, a visitor box above a home box for each
// game. Teams are typed into the boxes or put in the current box by team buttons, and radio
// buttons set the number of games. The session owns the entries, the current field and the choice
// of enabled team buttons; the dialog passes input to it and redraws from it. While filling_ is
// up, text changes made by the code are not sent back as typing. After most actions the focus
// returns to the session's current field.
constexpr int ArrowRepeatMs = 200;
constexpr int ColumnX = 40;    // dialog units of column 1
constexpr int ColumnStep = 23; // between columns

// Game 1 is at 40 and game 16 at 40 + 23 * 15 = 385.
int columnX(int game) {
    return ColumnX + ColumnStep * (game - 1);
}
// Valid only from FirstNamedGame on, which gets FirstNumberLabel itself; a smaller game would
// yield an id below the range. The same holds for atLabelId.
int numberLabelId(int game) {
    return sched_ids::FirstNumberLabel + game - FirstNamedGame;
}
int atLabelId(int game) {
    return sched_ids::FirstAtLabel + game - FirstNamedGame;
}

} // namespace

// session_ is constructed after the base class, which may therefore only keep the reference during
// its own construction. build() can use the session because it runs in the body.
ScheduleDialog::ScheduleDialog(QWidget* parent, Pool& pool, UserPort& port, int week)
    : WeekEntryDialog(parent, ScheduleCaption, pool, port, session_, sched_ids::WeekNumber),
      session_(pool, port, week) {
    build();
}

// Creates a column for every slot and a button for every team of the league; which columns are
// visible is left to showWeek.
void ScheduleDialog::build() {
    const League& league = session_.league();
    const int gameSlots = league.slotsPerWeek;
    // The dialog grows to the right by a column for a 16-game league; a 1995 pool's
    // keeps its size.
    const int width = columnX(gameSlots) + 30;
    // Creation order is the tab order: the boxes game by game, then the rest.
    for (int game = 1; game <= gameSlots; ++game) {
        addEdit(visitorBoxId(game), int(TeamBoxLength), true, ui::Align::Center);
        place(visitorBoxId(game), columnX(game), 34, 22, 12);
        addEdit(homeBoxId(game), int(TeamBoxLength), true);
        place(homeBoxId(game), columnX(game), 57, 22, 12);
    }
    for (int games = league.fewestGamesPerWeek; games <= gameSlots; ++games) {
        const int radio = radioOfGames(games);
        addRadio(radio, std::to_string(games), 1);
        // Offsets count from the league's smallest week, so its radio is at x 98, the next at 128
        // and the third at 158.
        place(radio, 98 + 30 * (games - league.fewestGamesPerWeek), 175, 28, 10);
    }
    addButton(sched_ids::SaveWeek, "&Save Week");
    place(sched_ids::SaveWeek, 8, 198, 56, 14);
    addButton(sched_ids::Help, "&Help");
    place(sched_ids::Help, 190, 198, 56, 14);
    addButton(sched_ids::Cancel, "&Cancel");
    place(sched_ids::Cancel, 260, 198, 56, 14);
    addButton(sched_ids::Ok, "&OK", true);
    place(sched_ids::Ok, 328, 198, 56, 14);
    // The league's teams in rows of eight, in number order.
    for (std::size_t i = 0; i < league.teams().size(); ++i) {
        const TeamId team = league.teams()[i];
        addButton(teamButtonId(team), league.teamText(team));
        // The remainder picks the column and the quotient the row: the tenth team, i = 9, lands in
        // column 1 of row 1, at x 60 and y 105.
        place(teamButtonId(team), 14 + 46 * int(i % 8), 88 + 17 * int(i / 8), 40, 14);
    }
    addButton(sched_ids::ResetTeams, "&Reset Teams");
    place(sched_ids::ResetTeams, 14, 165, 66, 14);

    addStatic(unnamed(), "SCHEDULE FOR NFL WEEK");
    place(unnamedId_, 8, 6, 110, 10);
    addStatic(sched_ids::WeekNumber, "");
    place(sched_ids::WeekNumber, 120, 6, 14, 10);
    addWeekArrows(136, ArrowRepeatMs);

    const struct {
        const char* text;
        int y;
    } rowLabels[] = {{"Game", 24}, {"Visitor", 36}, {"Home", 59}};
    for (const auto& label : rowLabels) {
        addStatic(unnamed(), label.text);
        place(unnamedId_, 8, label.y, 30, 9);
    }
    for (int game = 1; game <= gameSlots; ++game) {
        // Only columns that a shorter week can drop need labels with ids of their own, for
        // showWeek to blank and refill.
        const bool named = game >= FirstNamedGame;
        const int number = named ? numberLabelId(game) : unnamed();
        addStatic(number, std::to_string(game), ui::Align::Center);
        place(number, columnX(game), 24, 22, 9);
        const int at = named ? atLabelId(game) : unnamed();
        addStatic(at, "at", ui::Align::Center);
        place(at, columnX(game), 47, 22, 9);
    }
    addGroup(unnamed(), "Teams:");
    place(unnamedId_, 6, 77, width - 14, 84);
    addGroup(unnamed(), "Number of Games This Week");
    place(unnamedId_, 90, 163, 190, 27);

    setSizeDlu(width, 220);
    ui::applyDialogColors(this, pool_.config.colors);
    // Relies on the box ids running without a gap from FirstBox to the last home box, as does the
    // loop in showWeek.
    for (int id = sched_ids::FirstBox; id <= homeBoxId(gameSlots); ++id)
        ui::applyEditColors(control(id), pool_.config.colors);
}

void ScheduleDialog::setupDialog() {
    centerOnScreen();
    showWeek();
}

// Redraws everything from the session, for a new week as well as for a changed number of games.
// The flag covers the whole refill, otherwise each setText could come back through notify as an
// edit.
void ScheduleDialog::showWeek() {
    filling_ = true;
    const League& league = session_.league();
    const ScheduleWeek& entries = session_.entries();
    for (int id = sched_ids::FirstBox; id <= homeBoxId(league.slotsPerWeek); ++id)
        setText(id, entries.text(id));
    for (int games = league.fewestGamesPerWeek; games <= league.slotsPerWeek; ++games)
        setChecked(radioOfGames(games), games == entries.checkedGames);
    for (int game = FirstNamedGame; game <= league.slotsPerWeek; ++game) {
        // Visibility follows the checked number of games, not whether the boxes hold text.
        const bool shown = scheduleColumnShown(game, entries.checkedGames, league);
        show(visitorBoxId(game), shown);
        show(homeBoxId(game), shown);
        setText(numberLabelId(game), shown ? std::to_string(game) : "");
        setText(atLabelId(game), shown ? "at" : "");
    }
    setText(sched_ids::WeekNumber, std::to_string(session_.week()));
    showTeamButtons();
    filling_ = false;
    focusCurrentField();
}

// The session decides which teams can still be clicked, so this has to run again after a click or
// a reset changes its answer.
void ScheduleDialog::showTeamButtons() {
    for (TeamId team : session_.league().teams())
        enable(teamButtonId(team), session_.teamButtonEnabled(team));
}

// Clicking a button takes the focus away from the boxes; this puts it back where the next team
// will go.
void ScheduleDialog::focusCurrentField() {
    focusSelected(session_.currentField());
}

void ScheduleDialog::command(int id) {
    if (weekArrowCommand(id))
        return;
    if (id >= sched_ids::FirstTeamButton && id <= sched_ids::LastTeamButton) {
        // Taken before clickTeam, which may move the current field on; the text must be refreshed
        // in the box that was filled, while the focus goes to the field that is current
        // afterwards.
        const int field = session_.currentField();
        // Team buttons have consecutive ids in team number order, so the first one is team 1.
        session_.clickTeam(TeamId(id - sched_ids::FirstTeamButton + 1));
        filling_ = true;
        setText(field, session_.entries().text(field));
        filling_ = false;
        showTeamButtons();
        focusCurrentField();
        return;
    }
    switch (id) {
    case sched_ids::ResetTeams:
        // Only the buttons are redrawn here; the boxes keep their text.
        session_.resetTeams();
        showTeamButtons();
        return;
    case sched_ids::SaveWeek:
        session_.saveWeek();
        return;
    case sched_ids::Help:
        showHelpTopic(port_, ScheduleHelpTopic);
        focusCurrentField();
        return;
    case sched_ids::Ok:
        onOk();
        return;
    case sched_ids::Cancel:
        end(sched_ids::Cancel);
        return;
    default:
        return;
    }
}

// A value from walkOnUnlessOk is the box to work in now, so the session is told and the dialog
// stays open. Otherwise confirm() either names a box that needs attention, which gets the focus,
// or returns nothing and the dialog ends.
void ScheduleDialog::onOk() {
    if (const auto now = walkOnUnlessOk(sched_ids::Ok)) {
        session_.focusBox(*now);
        return;
    }
    if (const auto box = session_.confirm()) {
        focusSelected(*box);
        return;
    }
    end(sched_ids::Ok);
}

void ScheduleDialog::notify(int id, ui::Notify code) {
    if (weekArrowNotify(id, code))
        return;
    if (isTeamBox(id)) {
        // Keeps the session's current field in step with the focus, so a later team click fills
        // the box the user was last in.
        if (code == ui::Notify::SetFocus)
            session_.focusBox(id);
        else if (code == ui::Notify::Changed && !filling_)
            session_.editBox(id, text(id));
        return;
    }
    if (code == ui::Notify::Clicked && id >= sched_ids::FirstGamesRadio &&
        id <= sched_ids::LastGamesRadio) {
        // Another number of games changes which columns are visible, so the whole week is redrawn,
        // but only if the session accepts the choice.
        if (session_.chooseGames(gamesOfRadio(id)))
            showWeek();
    }
}

int runScheduleDialog(QWidget* parent, Pool& pool, UserPort& port, int week) {
    // OK has stored the shown week already; the caller saves the file.
    ScheduleDialog dialog(parent, pool, port, week);
    return dialog.run();
}

} // namespace varno::entry
