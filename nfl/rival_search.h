// SPDX-License-Identifier: MIT
#pragma once
// The games a player gains nothing from whatever their result (he picked no team they
// can credit, and no result credits every player) still decide whether his rivals pass
// him: whether their credits can fall so that no rival is credited with more of them
// than it may be, and how.
#include <cstdint>
#include <optional>
#include <vector>

namespace varno::nfl {

class RivalLimits {
public:
    static constexpr std::int8_t NotCredited = -1;

    // Per game, how many credits it can give (each at least one).
    explicit RivalLimits(std::vector<int> options);

    // A rival whom option credits[g] of game g credits (NotCredited: none does) and who
    // may be credited with at most `allowance` of the games.
    void addRival(int allowance, const std::int8_t* credits);
    // The same for a caller that adds the rival again and again and has counted the games
    // that can credit him at all (credits other than NotCredited).
    void addRival(int allowance, const std::int8_t* credits, int creditable);

    // An option for every game that keeps each rival within its allowance, or nothing
    // when no choice does.
    std::optional<std::vector<int>> choose() const;

private:
    std::vector<int> options_;
    // A rival with a negative allowance: nothing will do.
    bool hopeless_ = false;
    // The rivals some choice would credit beyond their allowance, a row of credits each;
    // the others cannot pass, whatever the games give.
    std::vector<std::int8_t> credits_;
    std::vector<int> allowances_;
};

} // namespace varno::nfl
