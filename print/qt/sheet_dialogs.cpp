// SPDX-License-Identifier: MIT
#include "print/qt/sheet_dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/pool.h"
#include "ui/colors.h"

namespace varno::print {

namespace {
// The labels are addressed by no one; their ids only keep them apart.
constexpr int FirstLabelId = 1000;
} // namespace

// The constructor only makes the empty column. Derived constructors fill it through the add
// methods, each call landing below the one before, so the order of calls is the order on screen.
// colors_ is a reference, so the colours passed in must outlive the dialog.
SheetDialog::SheetDialog(QWidget* parent, std::string_view caption, const ProgramColors& colors)
    : ui::Dialog(parent, caption), layout_(new QVBoxLayout(this)), colors_(colors),
      nextLabelId_(FirstLabelId) {}

void SheetDialog::addWeekLine(std::string_view label, const std::string& week,
                              std::string_view after) {
    auto* line = new QHBoxLayout;
    // Labels take ids in the order they are added: the pick sheet's week, due date, due time and
    // message labels get 1000, 1001, 1002 and 1003.
    line->addWidget(addStatic(nextLabelId_++, label));
    line->addWidget(addStatic(sheet_dialog::WeekText, week));
    if (!after.empty())
        line->addWidget(addStatic(nextLabelId_++, after));
    line->addStretch(1);
    // The row was made without a parent; addLayout gives it to layout_, which owns it from here
    // on.
    layout_->addLayout(line);
    layout_->addSpacing(6);
}

// The limit does two jobs: it caps the typed text and sets the edit's width, two characters wider
// than the cap. A limit of 40 asks for 42 average widths.
void SheetDialog::addLabelledEdit(int id, std::string_view label, std::size_t maxLength) {
    layout_->addWidget(addStatic(nextLabelId_++, label));
    ui::EditField* edit = addEdit(id, int(maxLength));
    // Room for the whole text the edit takes, at the font's average character.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * int(maxLength + 2));
    layout_->addWidget(edit);
}

void SheetDialog::addMessageAndButtons(std::string_view messageLabel,
                                       std::string_view noStandingsText) {
    addLabelledEdit(sheet_dialog::MessageEdit, messageLabel, SheetMessageLimit);
    layout_->addSpacing(4);
    // As wide as its text: a click beside the text does not tick it.
    layout_->addWidget(addCheck(sheet_dialog::NoStandingsCheck, noStandingsText), 0, Qt::AlignLeft);
    layout_->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    // Equal stretches at both ends keep the three buttons centred when an edit makes the dialog
    // wider than they are.
    buttons->addStretch(1);
    buttons->addWidget(addButton(sheet_dialog::Ok, "&OK", true));
    buttons->addWidget(addButton(sheet_dialog::Cancel, "&Cancel"));
    buttons->addWidget(addButton(sheet_dialog::Help, "&Help"));
    buttons->addStretch(1);
    layout_->addLayout(buttons);
    // Fixes the dialog at the layout's size hint, so the minimum widths of the edits decide how
    // wide it gets and the user can't resize it.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

// The overrides call this first, then set their texts and focus. The palette goes on the dialog
// and its controls inherit it.
void SheetDialog::setupDialog() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(SheetDialogBackground));
    pal.setColor(QPalette::WindowText, ui::toQColor(SheetDialogText));
    pal.setColor(QPalette::ButtonText, ui::toQColor(SheetDialogText));
    setPalette(pal);
    setAutoFillBackground(true);
    // The cast gives null for labels, buttons and the box, so edits alone get the program's
    // colours over the inherited ones.
    for (int id : controlIds())
        if (qobject_cast<ui::EditField*>(control(id)))
            ui::applyEditColors(control(id), colors_);
    centerOnScreen();
}

// OK prints before it ends the dialog, which therefore still stands while the job runs. printSheet
// returns nothing, so the dialog ends with Ok whether or not the job succeeded. Help leaves it
// open, and other ids, Cancel among them, go to the base class.
void SheetDialog::command(int id) {
    switch (id) {
    case sheet_dialog::Ok:
        printSheet(text(sheet_dialog::MessageEdit), isChecked(sheet_dialog::NoStandingsCheck));
        end(sheet_dialog::Ok);
        return;
    case sheet_dialog::Help:
        showHelp();
        return;
    default:
        ui::Dialog::command(id);
    }
}

PickSheetDialog::PickSheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                                 const std::string& settingsPath)
    : SheetDialog(parent, PickSheetDialogCaption, pool.config.colors),
      rules_(pool, port, week, settingsPath) {
    addWeekLine(PickSheetWeekLabel, rules_.weekText(), {});
    addLabelledEdit(prtpicks_dlg::DueDateEdit, DueDateLabel, dueDateLimit());
    addLabelledEdit(prtpicks_dlg::DueTimeEdit, DueTimeLabel, dueTimeLimit());
    addMessageAndButtons(PickSheetMessageLabel, PickSheetNoStandingsText);
}

void PickSheetDialog::setupDialog() {
    SheetDialog::setupDialog();
    setText(prtpicks_dlg::DueDateEdit, rules_.presets().date);
    setText(prtpicks_dlg::DueTimeEdit, rules_.presets().time);
    focus(prtpicks_dlg::DueDateEdit);
}

// The due texts are read from the edits at this moment, so the sheet gets what the user left there
// and not the presets.
void PickSheetDialog::printSheet(const std::string& message, bool noStandings) {
    rules_.ok(message, noStandings,
              {text(prtpicks_dlg::DueDateEdit), text(prtpicks_dlg::DueTimeEdit)});
}

TallySheetDialog::TallySheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week)
    : SheetDialog(parent, TallySheetDialogCaption, pool.config.colors),
      rules_(tallySheetDialog(pool, port, week)) {
    addWeekLine(TallySheetWeekLabel, rules_.weekText(), TallySheetWeekEnd);
    addMessageAndButtons(TallySheetMessageLabel, TallySheetNoStandingsText);
}

void TallySheetDialog::setupDialog() {
    SheetDialog::setupDialog();
    focus(sheet_dialog::MessageEdit);
}

void TallySheetDialog::printSheet(const std::string& message, bool noStandings) {
    rules_.ok(message, noStandings);
}

void runPickSheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                        const std::string& settingsPath) {
    // The temporary lives until the end of the statement, so the dialog is destroyed only after
    // run() has returned.
    PickSheetDialog(parent, pool, port, week, settingsPath).run();
}

void runTallySheetDialog(QWidget* parent, Pool& pool, UserPort& port, int week) {
    TallySheetDialog(parent, pool, port, week).run();
}

} // namespace varno::print
