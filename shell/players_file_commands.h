// SPDX-License-Identifier: MIT
#pragma once
// The File menu's players-file commands: New, Open, Save and Save As, each falling back
// to the previous file when the new one cannot be had.
#include "core/pool.h"
#include "core/user_port.h"
#include "shell/new_pool.h"
#include "shell/pool_locks.h"

namespace varno::shell {

inline constexpr const char* SaveAsWarning =
    "New players file will not contain inactive players from existing file. Continue anyway?";
inline constexpr const char* SaveAsFailed =
    "SaveAs function failed. Retaining existing players file.";

FileDialog newPlayersFileDialog();
FileDialog saveAsPlayersFileDialog();

// Each command first saves the current file's unsaved changes; New and Open end there,
// with the current file kept, when that save fails.
// A file chosen in a folder another copy uses is refused as the dialog's cancel is; when
// a command ends, only the folder of the players file then current stays locked.
// New: the current file is saved when dirty, then a new file holding only the consensus
// player becomes current; cancelled or failed, the previous file is read again. A file
// chosen in a folder that holds no pool (another folder, without NFLSCHED.DTW or that
// file) makes a new pool there: the season question, with this pool's schedule as one
// more answer, which goes on as above. A new pool of its own season is made in that
// folder (NFLSCHED.DTW and the players file), the user is told where it is, and the
// previous file stays current, since this run's schedule is not that pool's. Without
// `shipped` seasons, nothing is asked.
void newPlayersFile(Pool& pool, UserPort& port, PoolLocks& locks,
                    const ShippedSeasons& shipped = {});
// Open: false when the chosen file cannot be loaded and the program must end.
// Cancelled, the previous file is read again.
bool openPlayersFile(Pool& pool, UserPort& port, PoolLocks& locks);
void savePlayersFile(Pool& pool, UserPort& port);
void savePlayersFileAs(Pool& pool, UserPort& port, PoolLocks& locks);

} // namespace varno::shell
