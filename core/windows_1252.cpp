#include "core/windows_1252.h"

#include <array>

namespace varno {
namespace {

// Characters of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character starting at `at` and its length in bytes; length 0 when the bytes there
// are no well-formed UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> utf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (at + length > text.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {0, 0};
    return {value, length};
}

} // namespace

char32_t windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char32_t(byte);
}

int windows1252Byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return int(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == character)
            return int(0x80 + i);
    return -1;
}

std::string pathText(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        const unsigned char lead = static_cast<unsigned char>(path[at]);
        if (lead < 0x80) {
            text.push_back(char(lead));
            ++at;
            continue;
        }
        const auto [character, length] = utf8At(path, at);
        if (length == 0) {
            text.push_back(char(lead));
            ++at;
            continue;
        }
        const int byte = windows1252Byte(character);
        text.push_back(byte < 0 ? '?' : char(byte));
        at += length;
    }
    return text;
}

} // namespace varno
