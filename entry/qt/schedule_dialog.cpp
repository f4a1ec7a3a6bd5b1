// SPDX-License-Identifier: MIT
#include "entry/qt/schedule_dialog.h"

#include <QLineEdit>

#include "core/schedule.h"
#include "dialogs/help_request.h"
#include "entry/qt/entry_dialogs.h"
#include "ui/colors.h"

namespace varno::entry {

namespace {

constexpr int ArrowRepeatMs = 200;
constexpr int ColumnX = 40;    // dialog units of column 1
constexpr int ColumnStep = 23; // between columns

int columnX(int game) {
    return ColumnX + ColumnStep * (game - 1);
}

} // namespace

ScheduleDialog::ScheduleDialog(QWidget* parent, Pool& pool, UserPort& port, int week)
    : WeekEntryDialog(parent, ScheduleCaption, pool, port, session_, sched_ids::WeekNumber),
      session_(pool, port, week) {
    build();
}

void ScheduleDialog::build() {
    // Creation order is the tab order: the boxes game by game, then the rest.
    for (int game = 1; game <= SlotsPerWeek; ++game) {
        addEdit(visitorBoxId(game), int(TeamBoxLength), true, ui::Align::Center);
        place(visitorBoxId(game), columnX(game), 34, 22, 12);
        addEdit(homeBoxId(game), int(TeamBoxLength), true);
        place(homeBoxId(game), columnX(game), 57, 22, 12);
    }
    for (int radio = sched_ids::FirstGamesRadio; radio <= sched_ids::LastGamesRadio; ++radio) {
        addRadio(radio, std::to_string(gamesOfRadio(radio)), 1);
        place(radio, 98 + 30 * (radio - sched_ids::FirstGamesRadio), 175, 28, 10);
    }
    addButton(sched_ids::SaveWeek, "&Save Week");
    place(sched_ids::SaveWeek, 8, 198, 56, 14);
    addButton(sched_ids::Help, "&Help");
    place(sched_ids::Help, 190, 198, 56, 14);
    addButton(sched_ids::Cancel, "&Cancel");
    place(sched_ids::Cancel, 260, 198, 56, 14);
    addButton(sched_ids::Ok, "&OK", true);
    place(sched_ids::Ok, 328, 198, 56, 14);
    for (TeamId team = FirstTeam; team <= LastTeam; ++team) {
        const int id = sched_ids::FirstTeamButton - 1 + team;
        addButton(id, teamText(team));
        place(id, 14 + 46 * ((team - 1) % 8), 88 + 17 * ((team - 1) / 8), 40, 14);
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
    for (int game = 1; game <= SlotsPerWeek; ++game) {
        const bool named = game > MinGames;
        const int number = named ? sched_ids::FirstNumberLabel + game - 11 : unnamed();
        addStatic(number, std::to_string(game), ui::Align::Center);
        place(number, columnX(game), 24, 22, 9);
        const int at = named ? sched_ids::FirstAtLabel + game - 11 : unnamed();
        addStatic(at, "at", ui::Align::Center);
        place(at, columnX(game), 47, 22, 9);
    }
    addGroup(unnamed(), "Teams:");
    place(unnamedId_, 6, 77, 378, 84);
    addGroup(unnamed(), "Number of Games This Week");
    place(unnamedId_, 90, 163, 190, 27);

    setSizeDlu(392, 220);
    ui::applyDialogColors(this, pool_.config.colors);
    for (int id = sched_ids::FirstBox; id <= sched_ids::LastBox; ++id)
        ui::applyEditColors(control(id), pool_.config.colors);
}

void ScheduleDialog::setupDialog() {
    centerOnScreen();
    showWeek();
}

void ScheduleDialog::showWeek() {
    filling_ = true;
    const ScheduleWeek& entries = session_.entries();
    for (int id = sched_ids::FirstBox; id <= sched_ids::LastBox; ++id)
        setText(id, entries.text(id));
    for (int radio = sched_ids::FirstGamesRadio; radio <= sched_ids::LastGamesRadio; ++radio)
        setChecked(radio, gamesOfRadio(radio) == entries.checkedGames);
    for (int game = MinGames + 1; game <= SlotsPerWeek; ++game) {
        const bool shown = scheduleColumnShown(game, entries.checkedGames);
        show(visitorBoxId(game), shown);
        show(homeBoxId(game), shown);
        setText(sched_ids::FirstNumberLabel + game - 11, shown ? std::to_string(game) : "");
        setText(sched_ids::FirstAtLabel + game - 11, shown ? "at" : "");
    }
    setText(sched_ids::WeekNumber, std::to_string(session_.week()));
    showTeamButtons();
    filling_ = false;
    focusCurrentField();
}

void ScheduleDialog::showTeamButtons() {
    for (TeamId team = FirstTeam; team <= LastTeam; ++team)
        enable(sched_ids::FirstTeamButton - 1 + team, session_.teamButtonEnabled(team));
}

void ScheduleDialog::focusCurrentField() {
    focusSelected(session_.currentField());
}

void ScheduleDialog::command(int id) {
    if (weekArrowCommand(id))
        return;
    if (id >= sched_ids::FirstTeamButton && id <= sched_ids::LastTeamButton) {
        const int field = session_.currentField();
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
        if (code == ui::Notify::SetFocus)
            session_.focusBox(id);
        else if (code == ui::Notify::Changed && !filling_)
            session_.editBox(id, text(id));
        return;
    }
    if (code == ui::Notify::Clicked && id >= sched_ids::FirstGamesRadio &&
        id <= sched_ids::LastGamesRadio) {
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
