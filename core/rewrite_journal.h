// SPDX-License-Identifier: MIT
#pragma once
// The rollback journal of an in-place rewrite (core/in_place_rewrite.h). Before the first
// byte of a file is overwritten, its whole old content goes to a journal, synced; once
// the new content is on the disk the journal is removed. A journal still there at the
// next load means the rewrite was cut off (the program killed, the power gone): the old
// content is put back, so the file is always either the old or the new one, never a mix.
//
// The journal lives beside the file, or where that folder takes no new file (the
// read-only folder that made the rewrite necessary) in the user's state folder
// ($XDG_STATE_HOME/VARNO, by default ~/.local/state/VARNO); in both places it is named by
// the file's device and inode, so that it is found from any name of the file.
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace varno {

class UserPort;

// Said once for each file put back: the file's name without its folder.
inline constexpr const char* RestoredAfterInterruptedSaveText =
    "%s was being saved when VARNO stopped; the version before that save was restored.";

// Writes and syncs the journal of `old`, the content of the file `path` whose status is
// `status`. The journal's path, or nothing when no place took it whole.
std::optional<std::string> writeRewriteJournal(const std::string& path, const struct stat& status,
                                               const std::vector<std::uint8_t>& old);
// The rewrite is over and the file whole: its journal goes.
void removeRewriteJournal(const std::string& journal);

// Where the journals of the file `path` would be: beside it, then in the state folder.
std::vector<std::string> rewriteJournalPaths(const std::string& path);

// Puts back the content of a rewrite of `path` that was cut off: true when the file was
// restored. A journal cut off itself (the rewrite had not begun) is removed; one whose
// process still runs on this computer is left alone, as is one that cannot be put back
// now (tried again at the next load).
bool restoreInterruptedRewrite(const std::string& path);
// The same, saying so through `port` when the file was restored.
void restoreInterruptedRewrite(const std::string& path, UserPort& port);

} // namespace varno
