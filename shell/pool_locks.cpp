// SPDX-License-Identifier: MIT
#include "shell/pool_locks.h"

#include <algorithm>

#include "core/user_port.h"

namespace varno::shell {
namespace {

// Only a copy holding the lock turns this one away; a folder where no lock can be made
// at all (read-only, or on a medium without one) is held by locking its data files, and
// one where those cannot be locked either turns nobody away.
bool taken(FolderLock& lock, UserPort& port, const std::vector<std::string>& dataFiles) {
    switch (lock.acquire(dataFiles)) {
    case FolderLockResult::Taken:
    case FolderLockResult::Unlockable:
        return true;
    case FolderLockResult::InUse:
    case FolderLockResult::InUseElsewhere:
        break;
    }
    port.say(lock.refusalText(), MessageIcon::Stop, MessageButtons::Ok, true);
    return false;
}

} // namespace

bool PoolLocks::lockPool(const std::string& folder, UserPort& port,
                         const std::vector<std::string>& dataFiles) {
    if (!pool_ || pool_->folder() != canonicalFolder(folder))
        pool_ = std::make_unique<FolderLock>(folder);
    return taken(*pool_, port, dataFiles);
}

bool PoolLocks::lockPlayersFolder(const std::string& path, UserPort& port) {
    const std::string folder = folderHoldingFile(path);
    if (pool_ && pool_->folder() == folder)
        return true;
    for (const auto& lock : players_)
        if (lock->folder() == folder)
            return taken(*lock, port, {path});
    auto lock = std::make_unique<FolderLock>(folder);
    if (!taken(*lock, port, {path}))
        return false;
    players_.push_back(std::move(lock));
    return true;
}

void PoolLocks::keepPlayersFolder(const std::string& path) {
    const std::string folder = folderHoldingFile(path);
    std::erase_if(players_, [&](const auto& lock) { return lock->folder() != folder; });
}

} // namespace varno::shell
