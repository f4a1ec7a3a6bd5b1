// SPDX-License-Identifier: MIT
#include "ui/text_codec.h"

#include "core/windows_1252.h"

namespace varno::ui {

// Converts text unit by unit through unicodeOf1252 and byteOf1252. A negative result from
// byteOf1252 means there is no byte: fromQString then writes '?', and representable returns false.
QString toQString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char ch : text)
        result.append(QChar(char16_t(unicodeOf1252(ch))));
    return result;
}

std::string fromQString(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A surrogate pair is one character outside the code page: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // For a pair, c still holds the high half, which has no byte and so gives the single '?'.
        int byte = byteOf1252(c.unicode());
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return result;
}

bool representable(const QString& text) {
    for (QChar c : text)
        if (byteOf1252(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace varno::ui
