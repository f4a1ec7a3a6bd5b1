// SPDX-License-Identifier: MIT
#include "shell/color_settings.h"

#include "core/user_port.h"

namespace varno::shell {

// Maps the control ids of the colour dialog to their captions and to the colours being edited.
// ColorDialogModel holds its own copy of the program colours: slot finds the member behind a
// button, chooseColor overwrites it, and samplePair reads the copy back for the panes. An id
// without a caption gives an empty string.
std::string colorControlText(int id) {
    switch (id) {
    case color_dlg::MainSample:
        return "MAIN WINDOW";
    case color_dlg::MainBackground:
        return "Main Window Background Color";
    case color_dlg::MainText:
        return "Main Window Text Color";
    case color_dlg::DialogSample:
        return "DIALOG BOXES";
    case color_dlg::DialogBackground:
        return "Dialog Box Background Color";
    case color_dlg::DialogText:
        return "Dialog Box Text Color";
    case color_dlg::EditSample:
        return "EDIT CONTROLS";
    case color_dlg::EditBackground:
        return "Edit Control Background Color";
    case color_dlg::EditText:
        return "Edit Control Text Color";
    default:
        return {};
    }
}

std::array<Rgb, 16> initialCustomColors() {
    std::array<Rgb, 16> greys{};
    // White stands outside the formula below, which would give 240 for index 0; index 1 gives 224
    // and index 15 gives 0, black.
    greys[0] = Rgb{255, 255, 255};
    for (int i = 1; i < 16; ++i) {
        const auto level = std::uint8_t(240 - 16 * i);
        greys[std::size_t(i)] = Rgb{level, level, level};
    }
    return greys;
}

std::pair<Rgb, Rgb> ColorDialogModel::samplePair(int sampleId) const {
    switch (sampleId) {
    case color_dlg::MainSample:
        return {working_.mainBackground, working_.mainText};
    case color_dlg::DialogSample:
        return {working_.dialogBackground, working_.dialogText};
    // EditSample has no case of its own: it and any unknown id get the edit control colours.
    default:
        return {working_.editBackground, working_.editText};
    }
}

// The pointer leads into working_, so writing through it changes the copy directly. Sample panes
// and other ids give null, which chooseColor turns into false.
Rgb* ColorDialogModel::slot(int buttonId) {
    switch (buttonId) {
    case color_dlg::MainBackground:
        return &working_.mainBackground;
    case color_dlg::MainText:
        return &working_.mainText;
    case color_dlg::DialogBackground:
        return &working_.dialogBackground;
    case color_dlg::DialogText:
        return &working_.dialogText;
    case color_dlg::EditBackground:
        return &working_.editBackground;
    case color_dlg::EditText:
        return &working_.editText;
    default:
        return nullptr;
    }
}

bool ColorDialogModel::chooseColor(int buttonId, UserPort& port) {
    Rgb* target = slot(buttonId);
    if (!target)
        return false;
    // Without a confirmed choice the copy keeps its colour, and the result is still true because
    // the button was handled.
    if (auto chosen = port.chooseColor(colorControlText(buttonId), *target))
        *target = *chosen;
    return true;
}

} // namespace varno::shell
