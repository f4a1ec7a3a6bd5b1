// SPDX-License-Identifier: MIT
#include "entry/qt/picks_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "dialogs/help_request.h"
#include "entry/qt/all_picks_window.h"
#include "entry/qt/entry_dialogs.h"
#include "ui/colors.h"

namespace varno::entry {

namespace {

using namespace picks_ids;

constexpr int ArrowRepeatMs = 250;
// How often a check waiting for the mouse button's release looks again.
constexpr int MouseWaitMs = 20;
constexpr int ColumnX = 36; // dialog units of column 1
constexpr int ColumnStep = 24;
constexpr int ColumnWidth = 22;
constexpr int NumberRowY = 42;
constexpr int PicksRowY = 52;
constexpr int VisitorRowY = 67;
constexpr int AtRowY = 83;
constexpr int HomeRowY = 93;

// Slot 3 starts at 36 + 72 = 108 and its controls end at 130, two units before slot 4 at 132.
int columnX(int slot) {
    return ColumnX + ColumnStep * slot;
}

// Meant for slots from 10 up: slot 10 gets FirstNumberLabel itself. The lower slots' labels are
// never hidden, so they need no id that can be found again.
int numberLabelId(int slot) {
    return FirstNumberLabel + slot - 10;
}

// The chooser shows a whole pool name however wide its letters come out at this font
// and scale: it grows from its place to the longest name and its drop-down button, and
// the player arrows beside it move along.
void fitChooserToNames(QComboBox& chooser, std::initializer_list<QWidget*> besides) {
    chooser.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int grow = chooser.sizeHint().width() - chooser.width();
    if (grow <= 0)
        return;
    chooser.resize(chooser.width() + grow, chooser.height());
    for (QWidget* widget : besides)
        if (widget != nullptr)
            widget->move(widget->x() + grow, widget->y());
}

} // namespace

// The base class is handed session_ before that member is constructed, so during its own
// construction it can do no more than keep the reference. By the time build runs, session_ is
// complete.
PicksDialog::PicksDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                         std::function<void(int)> runCommand)
    : WeekEntryDialog(parent, PicksCaption, pool, port, session_, WeekNumber),
      session_(pool, port, week), runCommand_(std::move(runCommand)) {
    build();
}

void PicksDialog::build() {
    const int gameSlots = session_.league().slotsPerWeek;
    // A 16-game league's dialog is a column wider, its buttons on the right move along;
    // a 1995 pool's keeps its size.
    const int widen = ColumnStep * (gameSlots - 15);
    // Creation order is the tab order: the chooser, the teams game by game, the
    // tiebreaker and OK, so that Enter after the tiebreaker lands on OK.
    addCombo(Chooser);
    place(Chooser, 72, 21, 40, 12);
    for (int slot = 0; slot < gameSlots; ++slot) {
        addButton(visitorButtonId(slot), "");
        place(visitorButtonId(slot), columnX(slot), VisitorRowY, ColumnWidth, 14);
        addButton(homeButtonId(slot), "");
        place(homeButtonId(slot), columnX(slot), HomeRowY, ColumnWidth, 14);
    }
    addEdit(Tiebreaker, TiebreakerLength, false, ui::Align::Right);
    place(Tiebreaker, 350 + widen, 21, 22, 12);

    const struct {
        int id;
        const char* text;
        int x, y, width;
    } buttons[] = {
        {Ok, "&OK", 348 + widen, 138, 44},
        {Cancel, "Cance&l", 298 + widen, 138, 44},
        {AutoRead, "&AutoRead", 8, 118, 52},
        {ShowAllPicks, "&Show All Picks", 66, 118, 66},
        {ClearPicks, "&Clear Picks", 138, 118, 58},
        {AssignDefault, "Assign &Default (Visiting Teams)", 202, 118, 136},
        {CommonOpponents, "&Teams' Record v. Common Opponents", 8, 138, 160},
        {NflStandings, "Show &NFL Standings", 174, 138, 94},
        {Help, "&Help", 348 + widen, 118, 44},
    };
    for (const auto& button : buttons) {
        addButton(button.id, button.text, button.id == Ok);
        place(button.id, button.x, button.y, button.width, 14);
    }
    addArrow(PreviousPlayer, ui::ArrowDirection::Left, ArrowRepeatMs);
    place(PreviousPlayer, 116, 22, 12, 10);
    addArrow(NextPlayer, ui::ArrowDirection::Right, ArrowRepeatMs);
    place(NextPlayer, 130, 22, 12, 10);
    addWeekArrows(48, ArrowRepeatMs);

    // The picks are only ever set by the buttons; the boxes take the focus when a check
    // sends it there, but Tab and Enter pass them by.
    for (int slot = 0; slot < gameSlots; ++slot) {
        ui::EditField* box = addEdit(pickBoxId(slot), PickTextLength, true, ui::Align::Right);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        place(pickBoxId(slot), columnX(slot), PicksRowY, ColumnWidth, 12);
    }
    addButton(PreviousKey, "&-");
    addButton(NextKey, "&+");
    for (int id : {PreviousKey, NextKey}) {
        show(id, false);
        addAccelerator(id);
    }

    addStatic(unnamed(), "Week");
    place(unnamedId_, 8, 6, 24, 9);
    addStatic(WeekNumber, "", ui::Align::Right);
    place(WeekNumber, 32, 6, 12, 9);
    addStatic(unnamed(), "Number of Active Players:");
    place(unnamedId_, 72, 6, 116, 9);
    addStatic(PlayerCount, "");
    place(PlayerCount, 190, 6, 20, 9);
    addStatic(unnamed(), "Current Player:");
    place(unnamedId_, 8, 23, 62, 9);
    addStatic(unnamed(), "TIEBREAKER:", ui::Align::Right);
    place(unnamedId_, 284 + widen, 23, 62, 9);
    const struct {
        const char* text;
        int y;
    } rowLabels[] = {{"Picks", PicksRowY + 1},
                     {"Visitor", VisitorRowY + 2},
                     {"at", AtRowY},
                     {"Home", HomeRowY + 2}};
    for (const auto& label : rowLabels) {
        addStatic(unnamed(), label.text);
        place(unnamedId_, 4, label.y, 30, 9);
    }
    for (int slot = 0; slot < gameSlots; ++slot) {
        const int id = slot < 10 ? unnamed() : numberLabelId(slot);
        addStatic(id, std::to_string(slot + 1), ui::Align::Center);
        place(id, columnX(slot), NumberRowY, ColumnWidth, 9);
    }

    setSizeDlu(400 + widen, 160);
    ui::applyDialogColors(this, pool_.config.colors);
    ui::applyEditColors(control(Tiebreaker), pool_.config.colors);
    for (int slot = 0; slot < gameSlots; ++slot)
        ui::applyEditColors(control(pickBoxId(slot)), pool_.config.colors);
    keepLookingActive();
}

// A hidden button takes no keys of its own; its mnemonic is kept on the dialog.
void PicksDialog::addAccelerator(int hiddenButtonId) {
    auto* button = controlAs<QPushButton>(hiddenButtonId);
    // For "&-" the mnemonic is Alt and the minus key. The shortcut calls command with the hidden
    // button's id, so it takes the same path as a click.
    auto* shortcut = new QShortcut(QKeySequence::mnemonic(button->text()), this);
    connect(shortcut, &QShortcut::activated, this,
            [this, hiddenButtonId] { command(hiddenButtonId); });
}

// The all-picks window opens on top of the dialog, which stays in use beside it: its
// contents keep their active colours while the other window has the focus. (The frame
// itself is the window manager's to draw.)
void PicksDialog::keepLookingActive() {
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        // Only the inactive group is overwritten; disabled controls keep their own colours.
        pal.setColor(QPalette::Inactive, r, pal.color(QPalette::Active, r));
    }
    setPalette(pal);
}

void PicksDialog::setupDialog() {
    for (const std::string& name : session_.chooser().names())
        addItem(Chooser, name);
    fitChooserToNames(*controlAs<QComboBox>(Chooser),
                      {control(PreviousPlayer), control(NextPlayer)});
    setSelectedIndex(Chooser, -1);
    centerOnScreen();
    showWeek();
}

void PicksDialog::showWeek() {
    const int games = session_.games();
    for (int slot = 0; slot < session_.league().slotsPerWeek; ++slot) {
        setText(visitorButtonId(slot), session_.visitorCaption(slot));
        setText(homeButtonId(slot), session_.homeCaption(slot));
        if (slot < 10)
            continue;
        const bool shown = pickColumnShown(slot, games);
        for (int id :
             {pickBoxId(slot), visitorButtonId(slot), homeButtonId(slot), numberLabelId(slot)})
            show(id, shown);
    }
    setText(WeekNumber, std::to_string(session_.week()));
    setText(PlayerCount, std::to_string(session_.activePlayerCount()));
    showBoxes();
    focus(visitorButtonId(0));
}

// After a refused move the chooser goes back to the player still shown, and the box that
// refused takes the focus with its text selected, as after OK.
void PicksDialog::showPlayer(const PlayerMove& move) {
    setSelectedIndex(Chooser, session_.chooser().selectedEntry());
    showBoxes();
    if (move.refusedBox != 0)
        focusSelected(move.refusedBox);
    else if (move.moved)
        focus(visitorButtonId(0));
}

void PicksDialog::weekChangeCancelled() {
    showBoxes();
    if (const std::optional<int> refused = session_.weekMoveRefusedBox())
        focusSelected(*refused);
}

void PicksDialog::showBoxes() {
    filling_ = true;
    const PicksTexts& boxes = session_.boxes();
    for (int slot = 0; slot < session_.league().slotsPerWeek; ++slot)
        setText(pickBoxId(slot), boxes.picks[std::size_t(slot)]);
    setText(Tiebreaker, boxes.tiebreaker);
    filling_ = false;
}

void PicksDialog::command(int id) {
    if (weekArrowCommand(id))
        return;
    if (isTeamButton(id)) {
        const std::optional<int> next = session_.pickTeam(id);
        showBoxes();
        if (next)
            focus(*next);
        return;
    }
    switch (id) {
    case Ok:
        onOk();
        return;
    case Cancel:
        session_.finish();
        end(Cancel);
        return;
    case PreviousPlayer:
    case PreviousKey:
        showPlayer(session_.previousPlayer());
        return;
    case NextPlayer:
    case NextKey:
        showPlayer(session_.nextPlayer());
        return;
    case AssignDefault:
        session_.assignDefault();
        showBoxes();
        return;
    case ClearPicks:
        if (session_.clearPicks())
            showBoxes();
        return;
    case AutoRead:
        session_.autoRead(".", [this] { showBoxes(); });
        return;
    case ShowAllPicks:
        if (const std::optional<int> refused = session_.prepareAllPicks()) {
            showBoxes();
            focusSelected(*refused);
            return;
        }
        openAllPicksWindow(this, pool_, port_, session_.week());
        return;
    case CommonOpponents:
    case NflStandings:
        if (runCommand_)
            runCommand_(id);
        return;
    case Help:
        showHelpTopic(port_, PicksHelpTopic);
        return;
    default:
        return;
    }
}

void PicksDialog::onOk() {
    // When this returns true the press ends here, with nothing stored or checked.
    if (walkOnUnlessOk(Ok))
        return;
    const OkOutcome outcome = session_.confirm();
    // The boxes are shown again even if a check refused, since checking can erase a tiebreaker
    // that is no number. A refusedBox of 0 with close false means nobody was selected, and the
    // focus is left alone.
    showBoxes();
    if (outcome.refusedBox != 0)
        focusSelected(outcome.refusedBox);
    if (!outcome.close)
        return;
    session_.finish();
    end(Ok);
}

// The check runs once the click or key that moved the focus is done with (a click
// counts on release), so its message never interrupts a press half-way and OK, which
// checks for itself, is not checked twice. Moving to Cancel is no reason to check.
void PicksDialog::checkTiebreakerLater(int delayMs) {
    // With `this` as its context the timer is dropped if the dialog is destroyed first. The
    // finished() test covers a dialog that has ended but still exists.
    QTimer::singleShot(delayMs, this, [this] {
        if (finished())
            return;
        // While a mouse button is down the check puts itself off by 20 ms at a time, so it runs
        // shortly after the release.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            checkTiebreakerLater(MouseWaitMs);
            return;
        }
        const int now = focusedId();
        // If the focus is back in the tiebreaker box the user is still editing, and leaving it
        // again brings a new check.
        if (now == Tiebreaker || now == Cancel || now == 0)
            return;
        const std::optional<int> refused = session_.checkTiebreaker();
        showBoxes();
        if (refused)
            focusSelected(*refused);
    });
}

void PicksDialog::notify(int id, ui::Notify code) {
    if (const std::optional<WeekMove> move = weekArrowNotify(id, code)) {
        // A week left is shown from its first game; a refused move has sent the focus
        // to the box that refused.
        if (*move != WeekMove::Cancelled)
            focus(visitorButtonId(0));
        return;
    }
    if (id == Tiebreaker) {
        if (code == ui::Notify::Changed && !filling_)
            session_.editTiebreaker(text(Tiebreaker));
        else if (code == ui::Notify::KillFocus)
            checkTiebreakerLater();
        return;
    }
    if (id == Chooser && code == ui::Notify::SelChange)
        showPlayer(session_.choosePlayer(text(Chooser)));
}

int runPicksDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                   std::function<void(int command)> runCommand) {
    // The dialog and its session last only for this call. All-picks windows still open at the end
    // pass to `parent`.
    PicksDialog dialog(parent, pool, port, week, std::move(runCommand));
    return dialog.run();
}

} // namespace varno::entry
