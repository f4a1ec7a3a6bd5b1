// SPDX-License-Identifier: MIT
#pragma once
// One running VARNOW per user: a lock file in the settings folder, made and judged as the
// pool folders' locks are (core/folder_lock.h), so a lock left by a crash, or whose
// process number another program has taken since, is taken over at the next start, one
// from another computer sharing the folder never is, and a refusal names the file.
#include <string>

#include "core/folder_lock.h"

namespace varno::shell {

// Beside VARNOW.INI; named apart from the pool folders' lock, as the settings folder may
// be a pool folder too.
inline constexpr const char* SettingsLockFileName = "VARNOW.lock";

class SingleInstance {
public:
    explicit SingleInstance(const std::string& settingsDir);
    // False only when another running copy holds the lock; a lock that cannot be made
    // does not stop the program.
    bool acquire();
    const std::string& lockPath() const { return lock_.lockFilePath(); }
    // After a refused acquire: "Another copy of VARNO is running..." and the way out.
    std::string refusalText() const;

private:
    FolderLock lock_;
};

} // namespace varno::shell
