// SPDX-License-Identifier: MIT
#pragma once
// The folder locks a run holds: the pool folder's for the whole run, and the players
// file's folder wherever the current players file lives. The players folder's lock
// follows the players file: a command takes the new folder's lock before it uses a file
// there, and lets go of the old one once the new file is in use.
#include <memory>
#include <string>
#include <vector>

#include "core/folder_lock.h"

namespace varno {
class UserPort;
}

namespace varno::shell {

class PoolLocks {
public:
    // False, after telling the user, when another copy uses the pool folder. Where the
    // folder can hold no lock file, `dataFiles` (the pool's files) are locked instead.
    bool lockPool(const std::string& folder, UserPort& port,
                  const std::vector<std::string>& dataFiles = {});
    // Takes the lock of the folder the players file at `path` lives in (the file itself
    // where the folder can hold no lock file), unless that is the pool folder or one held
    // already. False, after telling the user, when another copy
    // uses that folder: the file must not be used then.
    bool lockPlayersFolder(const std::string& path, UserPort& port);
    // `path` is now the players file in use: the other players folders are let go.
    void keepPlayersFolder(const std::string& path);

private:
    std::unique_ptr<FolderLock> pool_;
    std::vector<std::unique_ptr<FolderLock>> players_;
};

} // namespace varno::shell
