// SPDX-License-Identifier: MIT
#pragma once
// RESTORE_DLG and PURGE_DLG without their controls: the deleted players by pool name,
// bringing one back with all his picks, or dropping one for good.
#include <optional>
#include <string>
#include <vector>

#include "core/pool.h"
#include "core/user_port.h"
#include "roster/roster_entry.h"

namespace varno::roster {

class DeletedPlayersSession {
public:
    DeletedPlayersSession(Pool& pool, UserPort& port);

    // Builds the deleted list when there is none. False, after "No deleted Players
    // found.", when there are no deleted players: the dialog closes at once.
    bool open();

    const std::vector<std::string>& names() const { return names_; }
    int deletedCount() const { return static_cast<int>(names_.size()); }

    // The answers say whether the dialog stays open; selected is the list's selection
    // (nothing when none). After a change the list shows its first entry selected.
    bool restore(const std::optional<std::string>& selected);
    bool purge(const std::optional<std::string>& selected);

private:
    Pool& pool_;
    UserPort& port_;
    std::vector<std::string> names_;
};

} // namespace varno::roster
