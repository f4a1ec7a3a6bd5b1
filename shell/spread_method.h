// SPDX-License-Identifier: MIT
#pragma once
// "CFGPS_DLG": which SpreadMethod the point spread is scored by.
#include "dialogs/dialog_ids.h"
#include <string>

namespace varno::shell {

namespace cfgps_dlg {
inline constexpr int Underdog = 101; // radio 101 + SpreadMethod
inline constexpr int InfoOnly = 104;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int HelpTopic = 160;
} // namespace cfgps_dlg

inline constexpr const char* SpreadMethodCaption = "SET HOW VARNO USES THE POINT-SPREAD";
inline constexpr const char* SpreadMethodExample =
    "Example: FAVORITE was a 10-point favorite to beat UNDERDOG. The final score: FAVORITE 30, "
    "UNDERDOG 20.";
inline constexpr const char* SpreadMethodWinnerLabel = "Winner:";

struct SpreadMethodChoice {
    int radioId;
    const char* label;
    const char* explanation;
};
// The four radio buttons in order, method 0..3.
const SpreadMethodChoice (&spreadMethodChoices())[4];

// The radio to select on opening; a stored method outside 0..3 selects none.
int radioForMethod(int method);
// The method of the first selected radio (flags for 101..104 in order); -1 when none.
int methodFromRadios(const bool (&selected)[4]);

} // namespace varno::shell
