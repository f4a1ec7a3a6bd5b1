// SPDX-License-Identifier: MIT
#pragma once
// Saves that fail where nobody asked for one (after a dialog, at a command's end) keep
// their changes in memory and are tried again at every later save point. The user is
// told at the first such failure of each file in a session, so there is time to free the
// disk or fix the rights before the exit finds the changes lost.
#include <set>
#include <string>

namespace varno {

class UserPort;

// "<path> could not be saved (<reason>).\nThe changes are kept and will be saved again
// at exit." The reason is left out when none is known.
std::string changesKeptText(const std::string& path, const std::string& reason);

class FailedSaves {
public:
    // A save of `path` failed for `reason`; says so through `port` the first time in this
    // session for that file (a link and its target are one file).
    void failed(const std::string& path, const std::string& reason, UserPort& port);

private:
    std::set<std::string> told_;
};

} // namespace varno
