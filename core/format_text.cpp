// SPDX-License-Identifier: MIT
#include "core/format_text.h"

#include <cstdarg>
#include <cstdio>

namespace varno {

// An empty result and a formatting error (a negative length) both come back as the empty string.
std::string formatText(const char* format, ...) {
    // Nearly every text fits the buffer; only longer ones are formatted a second time.
    char buffer[256];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up its argument list, so a second pass needs a copy taken
    // beforehand.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    // The length excludes the terminating zero: 255 characters still fit, 256 go to the second
    // pass.
    if (length > 0 && std::size_t(length) < sizeof buffer) {
        text.assign(buffer, std::size_t(length));
    } else if (length > 0) {
        text.resize(std::size_t(length));
        // The extra one lets the terminating zero land on the string's own.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string joinedText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compared by address, not by text, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string numberList(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        // 1, 2, 3, 5, 6 gives "1-3, 5, 6": the pair is written out singly.
        if (end - i >= 3) {
            parts.push_back(formatText("%d-%d", numbers[i], numbers[end - 1]));
        } else {
            for (std::size_t k = i; k < end; ++k)
                parts.push_back(std::to_string(numbers[k]));
        }
        i = end;
    }
    return joinedText(parts);
}

} // namespace varno
