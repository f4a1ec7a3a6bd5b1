// SPDX-License-Identifier: MIT
#include "shell/single_instance.h"

#include "shell/main_program.h"

namespace varno::shell {

SingleInstance::SingleInstance(const std::string& settingsDir)
    : lock_(settingsDir, "VARNOW", SettingsLockFileName) {}

bool SingleInstance::acquire() {
    // Only a copy that holds the lock turns this one away. Where no lock can be made at
    // all (a settings folder the user may not write), telling the user that another copy
    // runs would be false and would keep the program from ever starting.
    const FolderLockResult result = lock_.acquire();
    return result == FolderLockResult::Taken || result == FolderLockResult::Unlockable;
}

std::string SingleInstance::refusalText() const {
    return std::string(SecondInstanceText) + "\r\n" + lock_.removalText();
}

} // namespace varno::shell
