// SPDX-License-Identifier: MIT
#pragma once
// The picks dialog's player chooser: which players it offers, which one is selected and
// where its arrows lead. The consensus player is never offered nor reached by the arrows.
#include <string>
#include <string_view>
#include <vector>

#include "core/player_record.h"

namespace varno::entry {

class PlayerChooser {
public:
    static constexpr int NoPlayer = -1;

    // Takes the players as they are when the dialog opens; nothing is selected.
    explicit PlayerChooser(const PlayerList& players);

    // The pool names offered, in the players' order (plain byte order), without the
    // record named exactly "CONS".
    const std::vector<std::string>& names() const { return names_; }
    // Index of that record in the players, NoPlayer when there is none.
    int consensusIndex() const { return consensus_; }

    // The selected player's index in the players, NoPlayer before the first choice.
    int selected() const { return selected_; }
    // Empty with nobody selected.
    std::string selectedName() const;
    // Position of the selected player among names(), -1 with nobody selected.
    int selectedEntry() const;

    // The player whose pool name is exactly `name`, NoPlayer when none is offered.
    int find(std::string_view name) const;
    // Where the previous and next arrows lead from the selection, wrapping at both ends
    // and stepping over the consensus player; NoPlayer when no player can be offered.
    int previous() const;
    int next() const;
    void select(int index) { selected_ = index; }

private:
    int stepOverConsensus(int index, int direction) const;

    std::vector<std::string> poolNames_; // every player, by index
    std::vector<std::string> names_;
    int consensus_ = NoPlayer;
    int selected_ = NoPlayer;
};

} // namespace varno::entry
