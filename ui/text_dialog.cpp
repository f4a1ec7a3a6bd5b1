// SPDX-License-Identifier: MIT
#include "ui/text_dialog.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "core/week_prompt.h"
#include "ui/colors.h"
#include "ui/program_icon.h"

namespace varno::ui {

namespace {
constexpr int Prompt = 100, Text = 101;
}

TextDialog::TextDialog(const TextRequest& request, const ProgramColors& colors, QWidget* parent)
    : Dialog(parent, request.caption), request_(request) {
    addStatic(Prompt, request.prompt, Align::Center);
    // A size of 1 leaves room for the terminator only: nothing can be typed.
    addEdit(Text, 0, true);
    if (auto* edit = controlAs<EditField>(Text)) {
        edit->setMaxLength(std::max(0, request.size - 1));
        if (request.digitsOnly)
            edit->setRules(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    addButton(1, "&OK", true);
    addButton(2, "&Cancel");
    place(Prompt, 8, 8, 184, 10);
    place(Text, 40, 24, 120, 13);
    place(1, 40, 46, 44, 14);
    place(2, 116, 46, 44, 14);
    setSizeDlu(200, 68);
    addProgramIcon(*this, 8, 22, 24, 20);
    // Only the dialog and its texts take the program colours; the edit keeps its own.
    applyDialogBackground(this, colors);
}

void TextDialog::setupDialog() {
    setText(Text, clipToSize(request_.initialText, request_.size));
    focus(Text);
    selectAll(Text);
}

bool TextDialog::canClose() {
    result_ = clipToSize(text(Text), request_.size);
    return true;
}

} // namespace varno::ui
