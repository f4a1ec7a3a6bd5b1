// SPDX-License-Identifier: MIT
#include "entry/picks_chooser.h"

namespace varno::entry {

// Copies the pool names and works with indexes into that copy, keeping the consensus player out of
// the offered names. The arrow functions only compute where they lead; the selection changes
// through select alone.
PlayerChooser::PlayerChooser(const PlayerList& players) {
    for (std::size_t i = 0; i < players.count(); ++i) {
        const PlayerRecord& player = players.player(i);
        poolNames_.push_back(player.poolName());
        // Only the exact name is the consensus player: a real player "cons" or "CONSU"
        // is offered like any other.
        if (player.isConsensus() && consensus_ == NoPlayer)
            consensus_ = int(i);
        else
            names_.push_back(player.poolName());
    }
}

std::string PlayerChooser::selectedName() const {
    return selected_ == NoPlayer ? std::string() : poolNames_[std::size_t(selected_)];
}

int PlayerChooser::selectedEntry() const {
    if (selected_ == NoPlayer)
        return -1;
    // With the consensus player at index 2, player 5 is entry 4 and player 1 stays entry 1.
    return consensus_ != NoPlayer && selected_ > consensus_ ? selected_ - 1 : selected_;
}

int PlayerChooser::find(std::string_view name) const {
    for (std::size_t i = 0; i < poolNames_.size(); ++i)
        if (int(i) != consensus_ && poolNames_[i] == name)
            return int(i);
    return NoPlayer;
}

int PlayerChooser::stepOverConsensus(int index, int direction) const {
    const int count = int(poolNames_.size());
    if (index != consensus_)
        return index;
    // Adding count keeps the remainder from going negative: back from index 0 of 5 gives (0 - 1 +
    // 5) % 5 = 4. A lone consensus player leads back to itself, hence NoPlayer.
    const int further = (index + direction + count) % count;
    return further == consensus_ ? NoPlayer : further;
}

int PlayerChooser::previous() const {
    const int count = int(poolNames_.size());
    if (count == 0)
        return NoPlayer;
    // Both the first player and no selection lead to the last index.
    const int to = selected_ <= 0 ? count - 1 : selected_ - 1;
    return stepOverConsensus(to, -1);
}

int PlayerChooser::next() const {
    const int count = int(poolNames_.size());
    if (count == 0)
        return NoPlayer;
    const int to = selected_ == NoPlayer || selected_ >= count - 1 ? 0 : selected_ + 1;
    return stepOverConsensus(to, +1);
}

} // namespace varno::entry
