// SPDX-License-Identifier: MIT
#include "nfl/tiebreaker_ranges.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::nfl {

namespace {

// Floor division: guesses of -1 make the midpoints of a range negative.
int floorHalf(int sum) {
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}

// The candidates of one guess: a run of the sorted list.
struct GuessGroup {
    int guess;
    std::size_t begin, end;
};

// The lead, then the names of the candidates in sorted[begin, end) and the verdict.
std::string namesLine(const std::vector<RangeCandidate>& sorted, std::size_t begin, std::size_t end,
                      const char* lead = NamesIndent) {
    std::string line = lead;
    for (std::size_t i = begin; i < end; ++i)
        if (line.size() <= NamesLineLimit)
            line += sorted[i].poolName + " ";
    return line + (end - begin > 1 ? "split" : "wins");
}

// Totals beyond those played out are taken as reachable: only a damaged guess gets there.
bool reaches(const Totals& reachable, int total) {
    return total >= TotalsCount || (total >= 0 && reachable.test(std::size_t(total)));
}

// The lowest reachable total from `from` up, or -1.
int firstReachable(const Totals& reachable, int from) {
    for (int total = std::max(from, 0); total <= std::max(from, TotalsCount); ++total)
        if (reaches(reachable, total))
            return total;
    return -1;
}

// The highest reachable total from `from` down, or -1.
int lastReachable(const Totals& reachable, int from) {
    for (int total = from; total >= 0; --total)
        if (reaches(reachable, total))
            return total;
    return -1;
}

} // namespace

std::vector<std::string> tiebreakerRangeLines(const std::vector<RangeCandidate>& candidates) {
    return tiebreakerRangeLines(candidates, Totals().set());
}

std::vector<std::string> tiebreakerRangeLines(const std::vector<RangeCandidate>& candidates,
                                              const Totals& reachable) {
    if (candidates.empty())
        return {std::string(NamesIndent) + "No players"};
    if (candidates.size() == 1)
        return {formatText("Any number: %s wins", candidates.front().poolName.c_str())};

    // By guess, lowest first (no guess, -1, below every real one); equal guesses in
    // descending pool-name order.
    std::vector<RangeCandidate> sorted(candidates.rbegin(), candidates.rend());
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const RangeCandidate& a, const RangeCandidate& b) { return a.guess < b.guess; });
    std::vector<GuessGroup> groups;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (groups.empty() || groups.back().guess != sorted[i].guess)
            groups.push_back({sorted[i].guess, i, i});
        groups.back().end = i + 1;
    }
    const int count = int(groups.size());
    // Every total leaves them all equally near.
    if (count == 1)
        return {namesLine(sorted, 0, sorted.size(), "Any number: ")};

    std::vector<std::string> lines;
    lines.reserve(4 * groups.size());
    for (int i = 0; i < count; ++i) {
        const GuessGroup& group = groups[std::size_t(i)];
        const int guess = group.guess;
        const bool last = i == count - 1;
        const int next = last ? guess : groups[std::size_t(i) + 1].guess;
        // The totals nearer this guess than its neighbours.
        const int lo =
            i == 0 ? 0 : std::max(0, floorHalf(groups[std::size_t(i) - 1].guess + guess) + 1);
        const int hi = last ? lo : -floorHalf(-(guess + next)) - 1;
        // The reachable totals of the range; a negative guess (none is -1) may be nearest
        // no total of 0 or more.
        const int first = lo <= hi ? firstReachable(reachable, lo) : -1;
        const int end = last ? first : lastReachable(reachable, hi);
        if (first >= 0 && first <= end) {
            // The range that starts at 0 is "up to" its end, even when a damaged guess
            // below -1 kept the lowest guess from reaching any total.
            if (lo == 0 && !last)
                lines.push_back(formatText("Up to %2d:", end));
            else if (last)
                lines.push_back(formatText("%d and up:", first));
            else if (first == end)
                lines.push_back(formatText("%d:", first));
            else
                lines.push_back(formatText("%2d-%-2d:", first, end));
            lines.push_back(namesLine(sorted, group.begin, group.end));
        }
        // A total exactly between this guess and the next is a split between them.
        if (!last && (guess + next) % 2 == 0 && reaches(reachable, (guess + next) / 2)) {
            lines.push_back(formatText("%d:", (guess + next) / 2));
            lines.push_back(namesLine(sorted, group.begin, groups[std::size_t(i) + 1].end));
        }
    }
    return lines;
}

} // namespace varno::nfl
