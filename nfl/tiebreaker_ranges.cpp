#include "nfl/tiebreaker_ranges.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::nfl {

namespace {

// Floor division: guesses of -1 make the midpoints of a range negative.
int floorHalf(int sum) {
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}

// The lead, then the names of the candidates guessing `first` or `second` and the verdict.
std::string namesLine(const std::vector<RangeCandidate>& sorted, int first, int second,
                      const char* lead = NamesIndent) {
    std::string line = lead;
    int counted = 0;
    for (const RangeCandidate& candidate : sorted) {
        if (candidate.guess != first && candidate.guess != second)
            continue;
        ++counted;
        if (line.size() <= NamesLineLimit)
            line += candidate.poolName + " ";
    }
    return line + (counted > 1 ? "split" : "wins");
}

} // namespace

std::vector<std::string> tiebreakerRangeLines(const std::vector<RangeCandidate>& candidates) {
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
    std::vector<int> guesses;
    for (const RangeCandidate& candidate : sorted)
        if (guesses.empty() || guesses.back() != candidate.guess)
            guesses.push_back(candidate.guess);
    const int count = int(guesses.size());
    // Every total leaves them all equally near.
    if (count == 1)
        return {namesLine(sorted, guesses[0], guesses[0], "Any number: ")};

    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const int guess = guesses[i];
        // The totals nearer this guess than its neighbours.
        const int lo = i == 0 ? 0 : std::max(0, floorHalf(guesses[i - 1] + guess) + 1);
        const bool last = i == count - 1;
        const int hi = last ? lo : -floorHalf(-(guess + guesses[i + 1])) - 1;
        // A negative guess (none is -1) may be nearest no total of 0 or more.
        if (lo <= hi) {
            // The range that starts at 0 is "up to" its end, even when a damaged guess
            // below -1 kept the lowest guess from reaching any total.
            if (lo == 0 && !last)
                lines.push_back(formatText("Up to %2d:", hi));
            else if (last)
                lines.push_back(formatText("%d and up:", lo));
            else if (lo == hi)
                lines.push_back(formatText("%d:", lo));
            else
                lines.push_back(formatText("%2d-%-2d:", lo, hi));
            lines.push_back(namesLine(sorted, guess, guess));
        }
        // A total exactly between this guess and the next is a split between them.
        if (i < count - 1 && (guess + guesses[i + 1]) % 2 == 0) {
            const int between = (guess + guesses[i + 1]) / 2;
            if (between >= 0) {
                lines.push_back(formatText("%d:", between));
                lines.push_back(namesLine(sorted, guess, guesses[i + 1]));
            }
        }
    }
    return lines;
}

} // namespace varno::nfl
