// SPDX-License-Identifier: MIT
#pragma once
// The roster's captions, labels and messages as the string table holds them.
#include "core/picks_file.h"

namespace varno::roster {

inline constexpr const char* WindowCaption = "PLAYER ROSTER MAINTENANCE";

inline constexpr const char* AddCaption = "VARNO PLAYERS ROSTER: ADD A NEW PLAYER";
inline constexpr const char* EditCaption = "VARNO PLAYERS ROSTER: EDIT EXISTING PLAYER";
inline constexpr const char* AddHint = "Type in new player data";
inline constexpr const char* EditHint = "Enter Changes";
inline constexpr const char* DeleteCaption = "VARNO PLAYERS ROSTER: DELETE PLAYER";
inline constexpr const char* RestoreCaption = "VARNO: RESTORE DELETED PLAYER";
inline constexpr const char* PurgeCaption = "VARNO: PURGE DELETED PLAYER";

// Strings 100..106: the window's buttons, top to bottom.
inline constexpr const char* AddButton = "&Add a New Player";
inline constexpr const char* EditButton = "&Edit Existing Player";
inline constexpr const char* DeleteButton = "&Delete a Player";
inline constexpr const char* PrintButton = "&Print Roster";
inline constexpr const char* RestoreButton = "&Restore Deleted Players";
inline constexpr const char* PurgeButton = "P&urge Deleted Player";
inline constexpr const char* ExitButton = "E&xit to Main Menu";

inline constexpr const char* NoPoolName = "Cannot save a Player without a Pool Name."; // 29
inline constexpr const char* NameInUse =                                               // 30
    "%s is in use by another Pool Player.\nChange displayed Player's Pool Name or Cancel.";
inline constexpr const char* NameOfInactive = // 31
    "%s is the Pool Name of an existing inactive Player.\nPurge or restore the inactive "
    "Player or use a different name.";
inline constexpr const char* RestoreLimit = // 39
    "Player limit reached. Cannot restore\nunless one or more are first deleted.";
inline constexpr const char* AddLimit = "Player limit reached.\nNo more can be added."; // 40
inline constexpr const char* SelectFirst = "First select a name from the list.";        // 41
inline constexpr const char* NoDeletedPlayers = "No deleted Players found.";
inline constexpr const char* DeleteQuestion = "Delete %s?";
inline constexpr const char* Restored = "%s successfully restored.";
inline constexpr const char* PurgeQuestion =
    "CAUTION: Purged Players are permanently deleted\r\nand their records CANNOT be "
    "restored.\r\nPurge %s?";
// Pool names become parts of file names (picks files), so none may leave the folder.
inline constexpr const char* UnsafePoolName = UnsafePoolNameText;

// Help topics of the roster's window and dialogs.
inline constexpr int WindowHelpTopic = 70;
inline constexpr int RosterHelpTopic = 72;
inline constexpr int DeleteHelpTopic = 74;
inline constexpr int RestoreHelpTopic = 76;
inline constexpr int PurgeHelpTopic = 78;

// Adding needs fewer records than this; restoring is refused above it.
inline constexpr int RosterRecordLimit = 150;

} // namespace varno::roster
