// SPDX-License-Identifier: MIT
#include "core/teams.h"

#include "core/collection.h"

namespace varno {

std::string_view teamText(TeamId id) {
    return id <= TieTeam ? TeamTable[id] : std::string_view();
}

std::string lowerTeamText(TeamId id) {
    std::string text(teamText(id));
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

TeamId TeamIdFromText(std::string_view text) {
    if (text.empty())
        return NoTeam;
    for (TeamId id = FirstTeam; id <= TieTeam; ++id) {
        if (TeamTable[id].substr(0, text.size()) == text && TeamTable[id].size() >= text.size())
            return id;
    }
    return NoTeam;
}

std::unique_ptr<StringCollection> buildAbbreviationList() {
    auto list = std::make_unique<StringCollection>(TeamCount, 2, false);
    for (TeamId id = FirstTeam; id <= LastTeam; ++id)
        list->insert(std::make_unique<StringItem>(std::string(TeamTable[id])));
    return list;
}

const StringCollection& abbreviationList() {
    static const std::unique_ptr<StringCollection> list = buildAbbreviationList();
    return *list;
}

TeamId teamIdExact(std::string_view text) {
    std::size_t index = 0;
    if (!abbreviationList().search(text, index))
        return NoTeam;
    return TeamId(index + 1);
}

} // namespace varno
