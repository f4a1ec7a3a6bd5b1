// SPDX-License-Identifier: MIT
#include "core/teams.h"

#include "core/collection.h"
#include "core/league.h"

namespace varno {

// Answers team questions for the 1995 league, the texts and the prefix lookup through league1995()
// and the exact lookup through a sorted list of abbreviations.
std::string_view teamText(TeamId id) {
    return league1995().teamText(id);
}

std::string lowerTeamText(TeamId id) {
    return league1995().lowerTeamText(id);
}

TeamId TeamIdFromText(std::string_view text) {
    return league1995().TeamIdFromText(text);
}

std::unique_ptr<StringCollection> buildAbbreviationList() {
    auto list = std::make_unique<StringCollection>(TeamCount, 2, false);
    // The empty entry and TIE are left out, so an exact lookup of "TIE" gives NoTeam.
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
    // Positions start at 0 and ids at 1: ATL, at position 0, is team 1.
    return TeamId(index + 1);
}

} // namespace varno
