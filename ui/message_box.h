// SPDX-License-Identifier: MIT
#pragma once
// Message boxes built from the program's Message: caption, text, icon, buttons and
// default button. Building is apart from running, so tests can look at the box.
#include <QMessageBox>
#include <memory>

#include "core/user_port.h"

namespace varno::ui {

QMessageBox::Icon toQtIcon(MessageIcon icon);
QMessageBox::StandardButtons toQtButtons(MessageButtons buttons);
QMessageBox::StandardButton toQtButton(Answer answer);
// The answer a pressed button stands for; closing a box without a button counts as
// its Cancel, No or OK (whichever it has, in that order).
Answer answerFor(QMessageBox::StandardButton button, MessageButtons buttons);

std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent);
// Shows the box modally and returns the answer.
Answer runMessageBox(const Message& message, QWidget* parent);

} // namespace varno::ui
