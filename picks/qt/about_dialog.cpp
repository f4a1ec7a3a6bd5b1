// SPDX-License-Identifier: MIT
#include "picks/qt/about_dialog.h"

#include "picks/companion_texts.h"
#include "ui/program_icon.h"

namespace varno::picks {

namespace {
// Builds the box at fixed places in the constructor and leaves centring and the first focus to
// setupDialog.
constexpr int NameLine = 101, VersionLine = 102;
}

AboutDialog::AboutDialog(QWidget* parent) : Dialog(parent, AboutCaption) {
    addProgramIcon(*this, 8, 8, 24, 24);
    addStatic(NameLine, CompanionCaption, ui::Align::Center);
    addStatic(VersionLine, ProgramVersionLine, ui::Align::Center);
    addButton(dialog_ids::Ok, "OK", true);
    // Both texts span 36 to 126; OK, from 58 to 102, sits under their middle.
    place(NameLine, 36, 10, 90, 10);
    place(VersionLine, 36, 22, 90, 10);
    place(dialog_ids::Ok, 58, 40, 44, 14);
    setSizeDlu(136, 60);
}

void AboutDialog::setupDialog() {
    centerOnScreen();
    focus(dialog_ids::Ok);
}

} // namespace varno::picks
