#pragma once
// What the window layer does for the main window once a command's checks have passed:
// open the command's dialog or window, and the few things only a window can do.
#include <string>

#include "core/teams.h"

namespace varno::shell {

struct FeatureRequest {
    int command = 0;
    int week = 0;      // the chosen week, for week-based commands
    std::string title; // the window title the command gives, where it gives one
    TeamId firstTeam = NoTeam, secondTeam = NoTeam; // common opponents
};

enum class FeatureResult {
    Done,         // the dialog ran (and was closed) or the window was opened
    NotAvailable, // this version has no such feature yet
};

class FeatureHost {
public:
    virtual ~FeatureHost() = default;
    // A modal dialog returns when it closes; a window returns as soon as it is shown.
    virtual FeatureResult openFeature(const FeatureRequest& request) = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Closing ends the program through the normal shut-down.
    virtual void closeMainWindow() = 0;
    // The menu model or the status bar's week text changed.
    virtual void refreshMenus() = 0;
    virtual void refreshWeekText() = 0;
};

} // namespace varno::shell
