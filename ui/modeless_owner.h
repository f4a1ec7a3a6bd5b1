// SPDX-License-Identifier: MIT
#pragma once
// Modeless windows opened while a modal dialog runs: the dialog blocks every window but
// those it owns, so such a window is owned by it, and when the dialog goes the window
// passes to the dialog's own parent instead of going with it.
class QWidget;

namespace varno::ui {

// The owner a modeless window opened now takes: the modal dialog running, if any, else
// `fallback` (the main window).
QWidget* modelessOwner(QWidget* fallback);

// Gives the top-level `window` to `owner`, keeping its place on the screen and whether it
// is shown. From then on, when that owner hides (a closed dialog hides before it is
// deleted), the window passes on to the owner's own parent the same way; a minimised
// owner, and one without a parent of its own, keep it.
void passWindowTo(QWidget& window, QWidget* owner);

} // namespace varno::ui
