// SPDX-License-Identifier: MIT
#pragma once
// The single-file compressed format the distribution medium uses ("SZDD"): a 14-byte
// header (8 magic bytes, the algorithm letter, the last character of the file's name that
// the medium's name may have replaced, and the expanded length as 32-bit little-endian),
// then groups of one flag byte and eight items. A set flag bit (from the lowest) is one
// literal byte; a clear bit is a two-byte reference into a 4096-byte window: a 12-bit
// position (low byte, then the high nibble of the second byte) and a length of 3 to 18
// (the low nibble plus 3). The window starts filled with spaces and is written from
// position 4096 - 16.
#include <array>
#include <cstddef>
#include <cstdint>

namespace varno::install::lz {

inline constexpr std::array<unsigned char, 8> Magic{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
inline constexpr unsigned char AlgorithmA = 'A';
inline constexpr std::size_t HeaderSize = 14;
inline constexpr std::size_t WindowSize = 4096;
inline constexpr std::size_t WindowStart = WindowSize - 16;
inline constexpr unsigned char WindowFill = ' ';
inline constexpr std::size_t MinMatch = 3;
inline constexpr std::size_t MaxMatch = 18;

} // namespace varno::install::lz
