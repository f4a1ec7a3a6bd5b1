// SPDX-License-Identifier: MIT
#pragma once
// Control and command ids that every dialog of the program shares.
namespace varno::dialog_ids {

inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Help = 900;
// The week arrows of the week prompt and of the dialogs that move between weeks.
inline constexpr int WeekDown = 1702;
inline constexpr int WeekUp = 1703;
// The File menu of the listing windows.
inline constexpr int MenuPrint = 351;
inline constexpr int MenuExit = 24340;

} // namespace varno::dialog_ids
