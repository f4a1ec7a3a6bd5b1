// SPDX-License-Identifier: MIT
#include "core/text_case.h"

#include <algorithm>

namespace varno {

char upperCase1252(char c) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and miss the ranges
    // below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z')
        return static_cast<char>(byte - ('a' - 'A'));
    // à..þ sit 0x20 above À..Þ; ÷ (0xF7) is no letter.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(byte - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperCase1252(x) == upperCase1252(y); });
}

} // namespace varno
