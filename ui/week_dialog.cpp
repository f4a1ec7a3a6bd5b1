// SPDX-License-Identifier: MIT
#include "ui/week_dialog.h"

#include <QLineEdit>

#include "core/week_prompt.h"
#include "ui/arrow_button.h"
#include "ui/colors.h"
#include "ui/program_icon.h"

namespace varno::ui {

using namespace week_dialog;

// Asks for a week number in a right-aligned edit with two arrows beside it. An arrow's id reaches
// command(), which rewrites the edit through stepWeek; canClose() checks the text against the
// request's last week and copies it to result_ only when valid. A refused text leaves result_
// unchanged.
WeekDialog::WeekDialog(UserPort& port, const WeekRequest& request, const ProgramColors& colors,
                       QWidget* parent)
    : Dialog(parent, WeekDialogCaption), port_(port), request_(request) {
    addStatic(Prompt, request.prompt);
    QLineEdit* edit = addEdit(Week, MaxDigits, true, Align::Right);
    addArrow(Up, ArrowDirection::Up, WeekRepeatMs);
    addArrow(Down, ArrowDirection::Down, WeekRepeatMs);
    addButton(1, "&OK", true);
    addButton(2, "&Cancel");
    place(Prompt, 8, 8, 200, 10);
    place(Week, 90, 24, 20, 13);
    place(Up, 111, 24, 9, 7);
    // The arrows stack to the edit's height: 24 + 7 = 31 starts this one, and 7 + 6 = 13.
    place(Down, 111, 31, 9, 6);
    place(1, 50, 46, 44, 14);
    place(2, 122, 46, 44, 14);
    setSizeDlu(216, 68);
    addProgramIcon(*this, 14, 22, 24, 20);
    applyDialogColors(this, colors);
    applyEditColors(edit, colors);
}

void WeekDialog::setupDialog() {
    setText(Week, request_.initialText);
    focus(Week);
    selectAll(Week);
}

void WeekDialog::command(int id) {
    if (id == Up || id == Down) {
        // Steps from whatever the edit holds now, including text just typed.
        setText(Week, std::to_string(stepWeek(text(Week), id == Up ? 1 : -1, request_.lastWeek)));
        return;
    }
    Dialog::command(id);
}

bool WeekDialog::canClose() {
    if (!isValidWeekText(text(Week), request_.lastWeek)) {
        port_.beep();
        Message m;
        m.text = InvalidWeekText;
        m.caption = "";
        m.icon = MessageIcon::Stop;
        port_.message(m);
        // Selecting the refused text lets the next keystroke replace it.
        focus(Week);
        selectAll(Week);
        return false;
    }
    result_ = text(Week).substr(0, MaxDigits);
    return true;
}

} // namespace varno::ui
