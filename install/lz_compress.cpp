// SPDX-License-Identifier: MIT
#include "install/lz_compress.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "install/lz_format.h"

namespace varno::install {

namespace {

// The longest match for data[i..] among the last window's worth of bytes, found through
// chains of earlier positions with the same three leading bytes.
class MatchFinder {
public:
    // head_ keeps the newest position for each hash, and previous_ links each position to the one
    // before it under that hash; -1 ends a chain.
    explicit MatchFinder(std::string_view data)
        : data_(data), head_(HashSize, -1), previous_(data.size(), -1) {}

    // Positions must be added in ascending order: longest() walks from newest to oldest and stops
    // at the first one out of reach.
    void add(std::size_t i) {
        if (i + lz::MinMatch > data_.size())
            return;
        const std::size_t h = hash(i);
        previous_[i] = head_[h];
        head_[h] = static_cast<std::ptrdiff_t>(i);
    }

    // {distance back, length}; length 0 when nothing of 3 bytes or more matches.
    std::pair<std::size_t, std::size_t> longest(std::size_t i) const {
        std::size_t bestLength = 0, bestDistance = 0;
        if (i + lz::MinMatch > data_.size())
            return {0, 0};
        const std::size_t limit = std::min(lz::MaxMatch, data_.size() - i);
        // Tries at most 256 candidates, so repetitive data stays fast at the price of sometimes
        // missing a longer match.
        int chain = 256;
        for (std::ptrdiff_t j = head_[hash(i)]; j >= 0 && chain-- > 0; j = previous_[j]) {
            const std::size_t distance = i - static_cast<std::size_t>(j);
            // Kept below the window's size, so the bytes referred to are never the ones
            // being written.
            if (distance >= lz::WindowSize - 1)
                break;
            std::size_t length = 0;
            // The match may run past i into bytes it will itself produce: in "aaaaa" at i = 1,
            // distance 1 gives length 4.
            while (length < limit && data_[j + length] == data_[i + length])
                ++length;
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
                if (length == limit)
                    break;
            }
        }
        // Different triples can share a hash, so a candidate may match fewer than three bytes.
        if (bestLength < lz::MinMatch)
            return {0, 0};
        return {bestDistance, bestLength};
    }

private:
    static constexpr std::size_t HashSize = 1 << 14;
    std::size_t hash(std::size_t i) const {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(data_[i + k]); };
        return ((b(0) << 8) ^ (b(1) << 4) ^ b(2)) & (HashSize - 1);
    }

    std::string_view data_;
    std::vector<std::ptrdiff_t> head_;
    std::vector<std::ptrdiff_t> previous_;
};

} // namespace

// Greedy: takes the longest match found at each position. longest(i) is asked before i is added,
// so a distance is at least 1.
std::string compressLz(std::string_view data, char lastNameChar) {
    std::string out(lz::Magic.begin(), lz::Magic.end());
    out += static_cast<char>(lz::AlgorithmA);
    out += lastNameChar;
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((size >> (8 * i)) & 0xFF);

    MatchFinder finder(data);
    std::size_t flagsAt = 0;
    // Starts as a full group so that the first item opens a flag byte; empty data yields the
    // header alone.
    int items = 8;
    std::size_t i = 0;
    while (i < data.size()) {
        if (items == 8) {
            // An index, not a pointer, because out may reallocate as items are appended.
            flagsAt = out.size();
            out += '\0';
            items = 0;
        }
        const auto [distance, length] = finder.longest(i);
        if (length == 0) {
            out[flagsAt] = static_cast<char>(out[flagsAt] | (1 << items));
            out += data[i];
            finder.add(i);
            ++i;
        } else {
            // Data byte n sits at window position (4080 + n) % 4096: for i = 10 and distance 4
            // this is 4086, or 0xFF6.
            const std::size_t position = (lz::WindowStart + i - distance) % lz::WindowSize;
            out += static_cast<char>(position & 0xFF);
            // With length 5, position 0xFF6 is written as 0xF6 then 0xF2: the position's high
            // nibble, then 5 - 3.
            out += static_cast<char>(((position >> 4) & 0xF0) | (length - lz::MinMatch));
            // Every covered position is added, so later matches can start inside this one.
            for (std::size_t k = 0; k < length; ++k)
                finder.add(i + k);
            i += length;
        }
        ++items;
    }
    return out;
}

} // namespace varno::install
