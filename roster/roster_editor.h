// SPDX-License-Identifier: MIT
#pragma once
// ROSTER_DLG without its controls: adding a player, or editing the one chosen from the
// list. The Qt dialog shows what this holds and passes the user's actions on.
#include <string>
#include <vector>

#include "core/pool.h"
#include "core/user_port.h"
#include "roster/roster_entry.h"

namespace varno::roster {

enum class RosterMode { Add, Edit };

class RosterEditor {
public:
    // Opening: the name list (edit mode), the deleted list when there is none yet, an
    // empty buffer and no chosen player.
    RosterEditor(Pool& pool, UserPort& port, RosterMode mode);

    RosterMode mode() const { return mode_; }
    const char* caption() const;
    const char* hint() const;
    const std::vector<std::string>& names() const { return names_; }
    int activePlayerCount() const { return ActivePlayerCount(pool_); }

    // A list event while this name is selected: the player becomes the chosen one and
    // the buffer shows his record. False when no active player has the name.
    bool choose(const std::string& poolName);
    bool hasChosen() const { return chosen_ != nullptr; }
    const RosterEntryBuffer& buffer() const { return buffer_; }

    // "<< Clear" and Cancel: an empty buffer; the chosen player stays chosen.
    void clear() { buffer_.clear(); }
    // OK with the fields as entered. True when the player was stored and the dialog
    // closes; false (after a message) when it stays open.
    bool ok(const RosterEntryBuffer& entered);

private:
    // Messages 30 and 31; false when the name is taken.
    bool nameIsFree(const std::string& poolName);
    void storeIdentity(PlayerRecord& record) const;

    Pool& pool_;
    UserPort& port_;
    RosterMode mode_;
    std::vector<std::string> names_;
    RosterEntryBuffer buffer_;
    PlayerRecord* chosen_ = nullptr;
};

} // namespace varno::roster
