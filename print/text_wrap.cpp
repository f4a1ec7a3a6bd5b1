// SPDX-License-Identifier: MIT
#include "print/text_wrap.h"

#include <algorithm>
#include <string_view>

namespace varno::print {

// Packs words greedily into one pending line, which is stored once the next word no longer fits.
// Text that has to be broken loses its extra blanks, since words are rejoined with a single one.
std::vector<std::string> wrapAtBlanks(const std::string& text, int columns) {
    const std::size_t room = std::size_t(std::max(columns, 1));
    if (text.size() <= room)
        return {text};
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = std::string_view(text).substr(at, end - at);
        at = end;
        if (!line.empty() && line.size() + 1 + word.size() <= room) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        // With room 4, "abcdefghij" stores "abcd" and "efgh"; "ij" becomes the pending line and
        // can still take a one-letter word.
        for (; word.size() > room; word.remove_prefix(room))
            lines.emplace_back(word.substr(0, room));
        line = std::string(word);
    }
    // A long text of nothing but blanks gives one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

} // namespace varno::print
