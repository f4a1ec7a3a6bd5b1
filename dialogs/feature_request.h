// SPDX-License-Identifier: MIT
#pragma once
// What a command hands the dialog or window it opens once its checks have passed.
#include <string>

#include "core/teams.h"

namespace varno {

// What a command of a feature still to come says instead of opening anything.
inline constexpr const char* NotAvailableText = "This command is not available yet.";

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

} // namespace varno
