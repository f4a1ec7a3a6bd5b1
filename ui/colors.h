// SPDX-License-Identifier: MIT
#pragma once
// The six program colours applied to widgets through their palettes.
#include <QColor>

#include "core/colors.h"

class QWidget;

namespace varno::ui {

QColor toQColor(Rgb rgb);
Rgb fromQColor(const QColor& color);

// Dialog background behind the dialog and its children; dialog text for static texts,
// group titles, radio and check labels (their text backgrounds stay transparent).
void applyDialogColors(QWidget* dialog, const ProgramColors& colors);
// Only the background, for dialogs whose texts keep the platform's text colour.
void applyDialogBackground(QWidget* dialog, const ProgramColors& colors);
// Edit-field background and text.
void applyEditColors(QWidget* edit, const ProgramColors& colors);
// The main window's background and text colours.
void applyMainWindowColors(QWidget* window, const ProgramColors& colors);

// The platform's own colours in the program's six: dialogs in the button-face colour,
// as the picks program shows them.
ProgramColors platformColors();

} // namespace varno::ui
