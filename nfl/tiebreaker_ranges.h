// SPDX-License-Identifier: MIT
#pragma once
// The Monday totals that make each of the week's possible leaders win, as the lines of
// the possible-winners lists: "Up to 34:", "35:", "36-43:", "44 and up:", each followed
// by the names it makes win ("wins") or share the week ("split").
#include <string>
#include <vector>

#include "nfl/game_credits.h"

namespace varno::nfl {

struct RangeCandidate {
    std::string poolName;
    int guess = -1; // the tiebreaker; -1 = none, measured like a guess of -1
};

// `candidates` share the top projected score, in ascending pool-name order. A total
// belongs to the guess nearest it and a total exactly between two guesses is a split
// between their players, as the weekly standings decide. Totals start at 0, so a range
// that only negative totals would reach is left out.
std::vector<std::string> tiebreakerRangeLines(const std::vector<RangeCandidate>& candidates);

// The same for an outcome that only some totals can end on (a tie's total is even): a
// range's ends move to the nearest totals it can reach, and a range or split that reaches
// none is left out, so every line names a real outcome.
std::vector<std::string> tiebreakerRangeLines(const std::vector<RangeCandidate>& candidates,
                                              const Totals& reachable);

// A names line stops taking names once it is longer than this; the rest still count
// towards "split".
inline constexpr std::size_t NamesLineLimit = 248;
inline constexpr const char* NamesIndent = "     ";

} // namespace varno::nfl
