// SPDX-License-Identifier: MIT
#include "core/windows_1252.h"

#include <array>

namespace varno {

namespace {

// Characters of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, by the size of the character. The euro sign 0x20AC takes three: 0xE0
// | 2, 0x80 | 0x02 and 0x80 | 0x2C, that is E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Every character of the code page lies below 0x10000.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character starting at `at`, which moves past it; nothing for an invalid sequence.
std::optional<char32_t> nextCharacter(std::string_view utf8, std::size_t& at) {
    // Callers must pass `at` below the size. The byte is made unsigned because a plain char may be
    // negative from 0x80 up.
    const auto lead = static_cast<unsigned char>(utf8[at]);
    int length = 0;
    char32_t c = 0;
    // The smallest character that needs a sequence of this length. C0 80 would decode to 0, which
    // is below 0x80, and is refused as overlong.
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads length - 1 bytes past the lead without a bounds check
    // of its own.
    if (utf8.size() - at < std::size_t(length))
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + std::size_t(i)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // The position moves only once the whole sequence has passed, so after a failure it still
    // points at the lead byte.
    at += std::size_t(length);
    return c;
}

} // namespace

char32_t unicodeOf1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // Byte 0x80 reads HighControls[0], 0x20AC; 0xE9 lies outside the table and is its own
    // character, 0xE9.
    return b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char32_t(b);
}

int byteOf1252(char32_t character) {
    // Characters 0x80..0x9F are left to the table search, since those bytes mostly mean something
    // else: 0x81 is found at index 1 and gives byte 0x81, while 0x80 is not in the table and gives
    // -1.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == character)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string utf8From1252(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char byte : text)
        appendUtf8(utf8, unicodeOf1252(byte));
    return utf8;
}

std::optional<std::string> text1252FromUtf8(std::string_view utf8, Unmapped unmapped) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = nextCharacter(utf8, at);
        if (!c)
            return std::nullopt;
        const int byte = byteOf1252(*c);
        // Bad UTF-8 has already ended the conversion above, whatever `unmapped` says; the choice
        // concerns only valid characters without a byte.
        if (byte < 0 && unmapped == Unmapped::Refuse)
            return std::nullopt;
        text.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return text;
}

std::string pathText(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = nextCharacter(path, at);
        // Keeps one byte and tries again from the next, so the loop goes forward even on bad
        // input. For E9 74, E9 announces three bytes but two are left: E9 is kept, then 74 is read
        // as 't'.
        if (!c) {
            text.push_back(path[start]);
            at = start + 1;
            continue;
        }
        const int byte = byteOf1252(*c);
        text.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return text;
}

} // namespace varno
