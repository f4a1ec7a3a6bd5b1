// SPDX-License-Identifier: MIT
#include "core/format_text.h"

#include <cstdarg>
#include <cstdio>

namespace varno {

std::string formatText(const char* format, ...) {
    // Nearly every text fits the buffer; only longer ones are formatted a second time.
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (length > 0 && std::size_t(length) < sizeof buffer) {
        text.assign(buffer, std::size_t(length));
    } else if (length > 0) {
        text.resize(std::size_t(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string joinedText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace varno
