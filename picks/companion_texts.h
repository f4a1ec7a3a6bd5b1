// SPDX-License-Identifier: MIT
#pragma once
// The picks program's own texts, captions and ids: its main window's commands, the
// week question, the picks dialog and the review dialog.
#include <string>
#include <utility>

#include "core/user_port.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/program_version.h"

namespace varno::picks {

// Every box and dialog of the picks program carries this caption.
using varno::CompanionCaption;

namespace command {
inline constexpr int New = 501;
inline constexpr int Print = 502;
inline constexpr int Exit = 503;
inline constexpr int HelpContents = 504;
inline constexpr int About = 505;
inline constexpr int Review = 506;
inline constexpr int Save = 507;
inline constexpr int Open = 508;
inline constexpr int SelectPrinter = 509;
} // namespace command

// "GWNDLG": the week question New, Open and Revise start with; printf-style, the season's
// last week (17 in 1995).
inline constexpr const char* WeekQuestionText = "Enter picks for what week (1-%d)?";
inline constexpr int WeekQuestionBox = 101;
inline constexpr int WeekQuestionDigits = 2;

// "PICKDLG".
namespace pick_dlg {
using dialog_ids::Cancel;
using dialog_ids::Ok;
inline constexpr int PoolName = 301;
inline constexpr int Week = 302;
inline constexpr int Tiebreaker = 303;
// Game slot s (0..14 in 1995, 0..15 in the NFL league): its visitor and home buttons.
inline constexpr int FirstVisitor = 101;
inline constexpr int FirstHome = 201;
inline constexpr int PoolNameLength = 5;
inline constexpr int TiebreakerLength = 2;
constexpr int visitorButton(int slot) {
    return FirstVisitor + slot;
}
constexpr int homeButton(int slot) {
    return FirstHome + slot;
}
} // namespace pick_dlg

// "REVDLG".
namespace rev_dlg {
using dialog_ids::Ok;
inline constexpr int Headline = 101;
inline constexpr int Tiebreaker = 102;
// Game i (1..15 in 1995, 1..16 in the NFL league): its visitor and home texts.
constexpr int visitorText(int game) {
    return 200 + game;
}
constexpr int homeText(int game) {
    return 300 + game;
}
inline constexpr int Print = 501;
inline constexpr int Revise = 502;
} // namespace rev_dlg

// Messages, in the order the program can show them.
inline constexpr const char* ScheduleNotLoadedText = "FatalError";
inline constexpr const char* NoPicksFoundText = "No picks found for week %d.";
inline constexpr const char* StreamInitErrorText = "Stream Init Error %d";
inline constexpr const char* StreamInitErrorCaption = "DEBUG BOX";
inline constexpr const char* ChooseFileTitle = "Select An VarTip File";
inline constexpr const char* VarTipFilesFilter = "VarTip Files (*.vtd)";
inline constexpr const char* VarTipFilesPattern = "*.vtd";
inline constexpr const char* AllFilesFilter = "All Files (*.*)";
inline constexpr const char* AllFilesPattern = "*.*";
inline constexpr const char* NoPoolNameText = "You must enter your Pool name!";
inline constexpr const char* BadTiebreakerText =
    "You forgot to enter a tiebreaker or\r\nyour entry is invalid. Try again?";
inline constexpr const char* GameNotPickedText = "No winner picked for game %d. Pick it?";
inline constexpr const char* InvalidPicksText = "Invalid picks data\r\nCannot save!";
inline constexpr const char* OverwritePrefix = "Overwrite ";
// Follows the file's name.
inline constexpr const char* NotSavedSuffix = " could not be saved.";
// After a save, printf-style: the file the player hands in, then its folder.
inline constexpr const char* SavedText =
    "Picks saved as %s\r\nin folder %s\r\nThis is the file to hand in.";
inline constexpr const char* UnsavedPicksText =
    "Picks not saved. Want a chance to review/save them?";
inline constexpr const char* CannotPrintText = "Cannot print picks. No valid picks made!";

inline constexpr const char* AboutCaption = "About VARNO PICKS";

// A box of the picks program; a question's default button is Yes.
inline Message companionBox(std::string text, MessageIcon icon,
                            MessageButtons buttons = MessageButtons::Ok) {
    Message m;
    m.text = std::move(text);
    m.caption = CompanionCaption;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
                          ? Answer::Yes
                          : Answer::Ok;
    return m;
}

} // namespace varno::picks
