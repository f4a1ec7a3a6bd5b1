// SPDX-License-Identifier: MIT
#pragma once
// Reads the possible-winners lines back as "who wins at each Monday total", so tests can
// hold them against a plain search over every total.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nfl/game_credits.h"

namespace varno::nfl::testing {

inline constexpr int HighestTotal = 200;

// The names a total makes win the week (one) or share it (several).
using WinnersByTotal = std::map<int, std::set<std::string>>;

inline std::set<std::string> namesOf(const std::string& text, std::string& verdict) {
    std::istringstream words(text);
    std::vector<std::string> all;
    for (std::string word; words >> word;)
        all.push_back(word);
    verdict = all.empty() ? "" : all.back();
    if (!all.empty())
        all.pop_back();
    return {all.begin(), all.end()};
}

// Every label covers its totals once; each names line ends in "wins" for one name and in
// "split" for more. Where only `reachable` totals can happen, every number a label names
// must be one of them, and only those are covered. Failures are reported where they are
// found.
inline WinnersByTotal readRanges(const std::vector<std::string>& lines,
                                 const Totals& reachable = Totals().set()) {
    WinnersByTotal winners;
    auto reaches = [&](int total) {
        return total >= TotalsCount || reachable.test(std::size_t(total));
    };
    auto cover = [&](int lo, int hi, const std::set<std::string>& names,
                     const std::string& verdict) {
        EXPECT_EQ(verdict, names.size() == 1 ? "wins" : "split") << lo << "-" << hi;
        for (int total = lo; total <= hi; ++total)
            if (reaches(total)) {
                EXPECT_TRUE(winners.emplace(total, names).second) << "total " << total << " twice";
            }
    };
    auto named = [&](int total, const std::string& label) {
        EXPECT_TRUE(reaches(total)) << "the outcome cannot end on " << label;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& label = lines[i];
        std::string verdict;
        if (label.rfind("Any number: ", 0) == 0) {
            const std::set<std::string> names = namesOf(label.substr(12), verdict);
            cover(0, HighestTotal, names, verdict);
            continue;
        }
        if (i + 1 >= lines.size()) {
            ADD_FAILURE() << "label without names: " << label;
            break;
        }
        const std::string& namesLine = lines[++i];
        EXPECT_EQ(namesLine.substr(0, 5), "     ") << namesLine;
        const std::set<std::string> names = namesOf(namesLine, verdict);
        int lo = 0, hi = 0;
        if (std::sscanf(label.c_str(), "Up to %d:", &hi) == 1) {
            named(hi, label);
            cover(0, hi, names, verdict);
        } else if (label.find(" and up:") != std::string::npos &&
                   std::sscanf(label.c_str(), "%d", &lo) == 1) {
            named(lo, label);
            cover(lo, HighestTotal, names, verdict);
        } else if (std::sscanf(label.c_str(), "%d-%d:", &lo, &hi) == 2) {
            named(lo, label);
            named(hi, label);
            cover(lo, hi, names, verdict);
        } else if (std::sscanf(label.c_str(), "%d:", &lo) == 1 &&
                   label == std::to_string(lo) + ":") {
            named(lo, label);
            cover(lo, lo, names, verdict);
        } else
            ADD_FAILURE() << "unreadable label: " << label;
    }
    return winners;
}

struct Guess {
    std::string name;
    int guess;
};

// The weekly standings' tiebreaker, total by total: the guesses nearest the total, at
// each total the outcome can end on.
inline WinnersByTotal nearestGuesses(const std::vector<Guess>& guesses,
                                     const Totals& reachable = Totals().set()) {
    WinnersByTotal winners;
    for (int total = 0; total <= HighestTotal; ++total) {
        if (total < TotalsCount && !reachable.test(std::size_t(total)))
            continue;
        int best = 1 << 30;
        for (const Guess& g : guesses)
            best = std::min(best, std::abs(total - g.guess));
        for (const Guess& g : guesses)
            if (std::abs(total - g.guess) == best)
                winners[total].insert(g.name);
    }
    return winners;
}

} // namespace varno::nfl::testing
