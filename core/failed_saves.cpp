// SPDX-License-Identifier: MIT
#include "core/failed_saves.h"

#include "core/save_target.h"
#include "core/user_port.h"
#include "core/windows_1252.h"

namespace varno {

// Builds the warning for a failed save and shows it once per canonical path, remembered for the
// life of the FailedSaves object.
std::string changesKeptText(const std::string& path, const std::string& reason) {
    return pathText(path) + " could not be saved" + (reason.empty() ? "" : " (" + reason + ")") +
           ".\nThe changes are kept and will be saved again at exit.";
}

void FailedSaves::failed(const std::string& path, const std::string& reason, UserPort& port) {
    // insert gives false for a path already in the set, so a later failure stays silent even when
    // its reason differs.
    if (told_.insert(canonicalPath(path)).second)
        port.say(changesKeptText(path, reason), MessageIcon::Stop, MessageButtons::Ok, true);
}

} // namespace varno
