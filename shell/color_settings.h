// SPDX-License-Identifier: MIT
#pragma once
// "COLOR_DLG": the dialog edits working copies of the six program colours; nothing
// reaches the program until OK.
#include <array>
#include <optional>
#include <string>

#include "core/colors.h"
#include "dialogs/dialog_ids.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

namespace color_dlg {
inline constexpr int MainSample = 101;
inline constexpr int MainBackground = 102;
inline constexpr int MainText = 103;
inline constexpr int DialogSample = 201;
inline constexpr int DialogBackground = 202;
inline constexpr int DialogText = 203;
inline constexpr int EditSample = 301;
inline constexpr int EditBackground = 302;
inline constexpr int EditText = 303;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int HelpTopic = 140;
} // namespace color_dlg

inline constexpr const char* ColorDialogCaption = "Set Program Colors";

// The caption of each colour button and sample pane, by id.
std::string colorControlText(int id);

// The colour chooser's 16 custom colours at start: white down to black in steps of 16.
std::array<Rgb, 16> initialCustomColors();

class ColorDialogModel {
public:
    explicit ColorDialogModel(const ProgramColors& colors) : working_(colors) {}

    const ProgramColors& working() const { return working_; }
    // Background and text of the sample pane 101, 201 or 301.
    std::pair<Rgb, Rgb> samplePair(int sampleId) const;

    // Buttons 102..303: the colour chooser preset with the matching working copy; a
    // confirmed choice replaces it. False for an id that is not a colour button.
    bool chooseColor(int buttonId, UserPort& port);

private:
    Rgb* slot(int buttonId);
    ProgramColors working_;
};

} // namespace varno::shell
