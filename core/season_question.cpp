// SPDX-License-Identifier: MIT
#include "core/season_question.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno {

std::string whichSeasonPrompt(const std::vector<int>& seasons) {
    return "Which season of the file (" + numberList(seasons) + ")?";
}

std::optional<int> chooseSeasonOfFile(UserPort& port, const std::vector<int>& seasons,
                                      const std::string& caption) {
    // Returning here for an empty list also makes the seasons.back() below valid.
    if (seasons.size() <= 1)
        return seasons.empty() ? std::nullopt : std::optional<int>(seasons.front());
    TextRequest request;
    request.caption = caption;
    request.prompt = whichSeasonPrompt(seasons);
    // The last element is the one offered, so it is the latest season only if the list is in
    // ascending order.
    request.initialText = std::to_string(seasons.back());
    request.size = 5;
    request.digitsOnly = true;
    while (true) {
        const std::optional<std::string> answer = port.askText(request);
        if (!answer)
            return std::nullopt;
        const auto held = std::find_if(seasons.begin(), seasons.end(), [&](int season) {
            // The comparison is of text, so "02023" or an empty answer does not match 2023, and no
            // typed number has to be parsed.
            return std::to_string(season) == *answer;
        });
        if (held != seasons.end())
            return *held;
        port.say(formatText(SeasonNotInFileText, answer->c_str()), MessageIcon::Exclamation,
                 MessageButtons::Ok, true);
        // The refused answer goes back into the prompt, ready to be corrected.
        request.initialText = *answer;
    }
}

} // namespace varno
