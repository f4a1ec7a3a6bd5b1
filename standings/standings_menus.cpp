// SPDX-License-Identifier: MIT
#include "standings/standings_menus.h"

namespace varno::standings {

// Any kind other than Weekly gets the season topic.
int helpTopicFor(StandingsKind kind) {
    return kind == StandingsKind::Weekly ? WeeklyHelpTopic : SeasonHelpTopic;
}

const MenuBar& standingsMenuBar(StandingsKind kind) {
    using namespace standings_menu;
    // Shared by both bars, which copy it when they are first built.
    const Menu file{"&File", {{Print, "&Print"}, {0, ""}, {Exit, "E&xit"}}};
    // The two resources spell their help item differently.
    static const MenuBar weekly{
        {file,
         {"&Info", {{Consensus, "&Consensus"}, {Winner, "&Winner"}, {Tiebreaker, "&Tiebreaker"}}}},
        {Help, "&Help!"}};
    static const MenuBar season{{file, {"&Info", {{Consensus, "&Consensus"}}}}, {Help, "&Help"}};
    // Both bars are built on the first call, whichever kind is asked for, and live until the
    // program ends, so callers may keep the reference.
    return kind == StandingsKind::Weekly ? weekly : season;
}

const MenuBar& chartMenuBar() {
    using namespace standings_menu;
    static const MenuBar chart{{{"&File", {{Print, "&Print"}, {Exit, "E&xit"}}}}, {Help, "&Help!"}};
    return chart;
}

} // namespace varno::standings
