// SPDX-License-Identifier: MIT
#include "entry/qt/spread_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "dialogs/dialog_ids.h"
#include "entry/qt/entry_dialogs.h"
#include "entry/qt/spread_points_validator.h"
#include "ui/colors.h"
#include "ui/edit_field.h"

namespace varno::entry {

namespace {

// Builds and runs the dialog in which one week's favourites and points are entered, one row per
// game. The constructor creates a row for every slot of the league; setupDialog() later fills the
// rows in use from the session and hides the rest. From then on notify() passes clicks and edits
// to the session, which holds the entries, while the widgets only show them. A points box is
// checked on Tab, on other focus changes and on OK. Two flags, filling_ and checking_, keep the
// dialog's own changes from being taken for the user's.
int rowY(int game) {
    return 30 + 11 * (game - 1);
}
// The game and favourite of a favourite radio button; game 0 for any other control.
struct RadioChoice {
    // Games count from 1, which leaves 0 free to mean that no game was matched.
    int game = 0;
    Favourite favourite = Favourite::PickEm;
};
RadioChoice radioChoice(int id, int gameSlots) {
    const std::pair<int, Favourite> columns[] = {
        {spread_ids::FirstVisitorRadio, Favourite::Visitor},
        {spread_ids::FirstHomeRadio, Favourite::Home},
        {spread_ids::FirstPickEmRadio, Favourite::PickEm}};
    // Each column's ids run consecutively by game, so the offset from the first gives the game:
    // FirstHomeRadio + 2 is game 3 with the home team as favourite.
    for (const auto& [first, favourite] : columns) {
        if (id >= first && id < first + gameSlots)
            return {id - first + 1, favourite};
    }
    return {};
}
// The game of a points box; 0 for any other control.
int pointsBoxGame(int id, int gameSlots) {
    // With 16 slots, FirstPointsBox + 15 gives game 16, while the next id gives 17 and is turned
    // into 0.
    const int game = id - spread_ids::FirstPointsBox + 1;
    return game >= 1 && game <= gameSlots ? game : 0;
}

} // namespace

SpreadDialog::SpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week)
    : ui::Dialog(parent, SpreadCaption), pool_(pool), session_(pool, port, week) {
    // The session must be constructed by now, because build() reads the number of slots from its
    // league.
    build();
}

void SpreadDialog::build() {
    const int gameSlots = session_.league().slotsPerWeek;
    for (int game = 1; game <= gameSlots; ++game) {
        const int y = rowY(game);
        addRadio(visitorRadioId(game), "", game);
        place(visitorRadioId(game), 20, y, 38, 10);
        addRadio(homeRadioId(game), "", game);
        place(homeRadioId(game), 70, y, 38, 10);
        addRadio(pickEmRadioId(game), PickEmCaption, game);
        place(pickEmRadioId(game), 110, y, 52, 10);
        // The picture keeps typed entries within four characters; the box itself takes
        // one more so that a stored 100.0 shows whole instead of cut to "100.".
        ui::EditField* points =
            addEdit(pointsBoxId(game), int(PointsBoxChars) + 1, false, ui::Align::Right);
        points->setRules(new SpreadPointsValidator(points));
        // Setting the text can raise a Changed notification, which notify() would hand to the
        // session as an edit.
        filling_ = true;
        points->setText(QStringLiteral("0.0"));
        filling_ = false;
        points->installEventFilter(this);
        place(pointsBoxId(game), 164, y, 26, 10);
    }
    addButton(dialog_ids::Help, "&Help");
    place(dialog_ids::Help, 236, 150, 56, 14);
    addButton(dialog_ids::Cancel, "&Cancel");
    place(dialog_ids::Cancel, 236, 168, 56, 14);
    addButton(dialog_ids::Ok, "&OK", true);
    place(dialog_ids::Ok, 236, 186, 56, 14);

    addStatic(unnamed(), SpreadHeading)->setWordWrap(true);
    // unnamedId_ still holds the id that unnamed() has just handed out (-1 for the first label,
    // then -2 and so on), so each place() must come before the next unnamed().
    place(unnamedId_, 8, 3, 200, 16);
    addStatic(unnamed(), "NFL Week", ui::Align::Right);
    place(unnamedId_, 226, 4, 46, 9);
    addStatic(spread_ids::WeekNumber, "");
    place(spread_ids::WeekNumber, 275, 4, 14, 9);
    const struct {
        const char* text;
        int x;
    } headings[] = {{"Vis", 20}, {"Home", 70}, {"Points", 164}};
    for (const auto& heading : headings) {
        addStatic(unnamed(), heading.text);
        place(unnamedId_, heading.x, 21, 30, 8);
    }
    addStatic(unnamed(), SpreadCaution)->setWordWrap(true);
    place(unnamedId_, 200, 30, 100, 70);
    for (int game = 1; game <= gameSlots; ++game) {
        // Labels from FirstNamedGame on get fixed ids, since setupDialog() has to find them again
        // to hide them in a short week. With FirstNamedGame at 11, game 16 has the number label
        // FirstNumberLabel + 5. Earlier rows take throwaway negative ids.
        const bool named = game >= FirstNamedGame;
        const int number = named ? spread_ids::FirstNumberLabel + game - FirstNamedGame : unnamed();
        addStatic(number, std::to_string(game), ui::Align::Right);
        place(number, 2, rowY(game), 14, 10);
        const int at = named ? spread_ids::FirstAtLabel + game - FirstNamedGame : unnamed();
        addStatic(at, "at", ui::Align::Center);
        place(at, 59, rowY(game), 10, 10);
    }

    // A row lower for a 16-game league; a 1995 pool's dialog keeps its size.
    setSizeDlu(308, rowY(gameSlots) + 24);
    ui::applyDialogColors(this, pool_.config.colors);
    for (int game = 1; game <= gameSlots; ++game)
        ui::applyEditColors(control(pointsBoxId(game)), pool_.config.colors);
}

void SpreadDialog::setupDialog() {
    centerOnScreen();
    const int games = session_.games();
    filling_ = true;
    for (int game = 1; game <= games; ++game) {
        setText(visitorRadioId(game), session_.visitorLabel(game));
        setText(homeRadioId(game), session_.homeLabel(game));
        const SpreadRow& row = session_.row(game);
        setChecked(favouriteRadioId(game, row.favourite), true);
        setText(pointsBoxId(game), row.points);
    }
    filling_ = false;
    // Rows past the week's games were built for the league's full slot count; a 13-game week with
    // 16 slots hides rows 14 to 16.
    for (int game = games + 1; game <= session_.league().slotsPerWeek; ++game) {
        for (int id :
             {visitorRadioId(game), homeRadioId(game), pickEmRadioId(game), pointsBoxId(game)})
            show(id, false);
        if (game >= FirstNamedGame) {
            show(spread_ids::FirstNumberLabel + game - FirstNamedGame, false);
            show(spread_ids::FirstAtLabel + game - FirstNamedGame, false);
        }
    }
    setText(spread_ids::WeekNumber, std::to_string(session_.week()));
    // The first game's checked choice takes the focus, as Tab would give it.
    if (games > 0)
        focus(favouriteRadioId(1, session_.row(1).favourite));
}

bool SpreadDialog::checkPointsBox(int game) {
    // Moving the focus back makes another control lose it, and without the flag notify() would
    // queue a further check for that.
    checking_ = true;
    const bool acceptable = session_.checkPoints(game);
    if (!acceptable)
        refocusPointsBox(game);
    checking_ = false;
    return acceptable;
}

void SpreadDialog::refocusPointsBox(int game) {
    focus(pointsBoxId(game));
    selectAll(pointsBoxId(game));
}

bool SpreadDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            for (int game = 1; game <= session_.league().slotsPerWeek; ++game) {
                // Returning true swallows the key, so a refused entry keeps the focus; an accepted
                // one returns false and Tab moves on as usual.
                if (watched == control(pointsBoxId(game)))
                    return !checkPointsBox(game);
            }
        }
    }
    return ui::Dialog::eventFilter(watched, event);
}

void SpreadDialog::notify(int id, ui::Notify code) {
    if (code == ui::Notify::Clicked) {
        if (const RadioChoice choice = radioChoice(id, session_.league().slotsPerWeek);
            choice.game != 0)
            session_.chooseFavourite(choice.game, choice.favourite);
        // A click never goes on to the points handling below, whether or not it was on a favourite
        // button.
        return;
    }
    const int game = pointsBoxGame(id, session_.league().slotsPerWeek);
    if (game == 0)
        return;
    if (code == ui::Notify::Changed) {
        if (!filling_)
            session_.editPoints(game, text(id));
        return;
    }
    if (code != ui::Notify::KillFocus || checking_)
        return;
    // Going to OK or Cancel is left to them; focus leaving the dialog (a message box)
    // is no leaving of the box.
    const int to = focusedId();
    if (to == 0 || to == dialog_ids::Ok || to == dialog_ids::Cancel)
        return;
    // Refocusing inside the focus change itself would confuse it: check right after.
    QTimer::singleShot(0, this, [this, game] {
        if (!finished())
            checkPointsBox(game);
    });
}

void SpreadDialog::onOk() {
    // Covers confirm() as well as the refocusing, so no focus change during either starts a
    // separate check.
    checking_ = true;
    const std::optional<int> refused = session_.confirm();
    if (refused)
        refocusPointsBox(*refused);
    checking_ = false;
    // A refused game leaves the dialog open, with that game's points selected for retyping.
    if (!refused)
        end(dialog_ids::Ok);
}

void SpreadDialog::command(int id) {
    switch (id) {
    case dialog_ids::Ok:
        onOk();
        return;
    case dialog_ids::Cancel:
        end(dialog_ids::Cancel);
        return;
    case dialog_ids::Help:
        session_.help();
        return;
    default:
        return;
    }
}

int runSpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week) {
    // With point spreads off no dialog is created, and the caller gets the same result as from a
    // cancelled one.
    if (!pool.config.pointSpreadOn)
        return dialog_ids::Cancel;
    SpreadDialog dialog(parent, pool, port, week);
    return dialog.run();
}

} // namespace varno::entry
