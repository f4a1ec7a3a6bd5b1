// SPDX-License-Identifier: MIT
#pragma once
// The main window's commands, one entry each: its id, what it checks before it starts,
// what it does and what follows it. The main program's dispatch only looks them up; the
// dialog or window a command opens is registered under its id by its feature's window
// layer (shell/qt/feature_windows.cpp).
#include <string>
#include <vector>

#include "dialogs/command_ids.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

class FeatureHost;
class MainProgram;

inline constexpr int NoWeekPrompt = -1;

// One running command, once its checks have passed.
struct CommandRun {
    MainProgram& program;
    UserPort& port;
    FeatureHost& host;
    int week; // the week the prompt chose; 0 for a command without one
};

// What follows a command that ran (a window that opened, a dialog that closed), in this
// order: saves, then what is recomputed from the saved data, then the menus.
namespace after {
inline constexpr unsigned SaveSchedule = 1u << 0;       // when dirty; the flag follows the save
inline constexpr unsigned SavePlayers = 1u << 1;        // when dirty; the flag stays set
inline constexpr unsigned SavePlayersSettled = 1u << 2; // when dirty; cleared once written
inline constexpr unsigned FinalStandings = 1u << 3;     // cmd::FinalStandings follows week 17
inline constexpr unsigned PlayerCount = 1u << 4;
inline constexpr unsigned Menus = 1u << 5;
} // namespace after

struct CommandSpec {
    int id;
    // Refused with strings::NoPlayers while the list holds at most one record.
    bool needsPlayers = false;
    // Week-prompt number 0..8, or NoWeekPrompt.
    int weekPrompt = NoWeekPrompt;
    // Only while the point-spread feature is on (its menu items are greyed otherwise).
    bool needsPointSpread = false;
    // A further check of the chosen week; false ends the command, the user told why.
    bool (*checkWeek)(CommandRun&) = nullptr;
    // What the command does; false when it did not happen and nothing follows. Without
    // it the command opens its registered dialog or window.
    bool (*run)(CommandRun&) = nullptr;
    // The opened window's title ("%d" is the week); partialTitle, when given, is used
    // instead while the chosen week has no Monday result.
    const char* title = nullptr;
    const char* partialTitle = nullptr;
    unsigned after = 0;
};

// The whole table, in menu order.
const std::vector<CommandSpec>& commandTable();
// nullptr for an id the main window does not handle.
const CommandSpec* findCommand(int id);

// One of the nine command buttons, top to bottom.
struct CommandButton {
    int id;
    int captionString;
    int hintString;
};
const std::vector<CommandButton>& commandButtons();

inline constexpr int ButtonWidth = 168;
inline constexpr int ButtonHeight = 30;

} // namespace varno::shell
