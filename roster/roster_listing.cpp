#include "roster/roster_listing.h"

#include "core/format_text.h"
#include <algorithm>

#include "print/line_list_printout.h"

namespace varno::roster {

namespace {

// Fields are padded, never cut: a long one pushes the rest of the line to the right.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

bool isConsensusIgnoringCase(const std::string& name) {
    static const std::string cons = ConsensusPoolName;
    if (name.size() != cons.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'a' && name[i] <= 'z' ? char(name[i] - 32) : name[i];
        if (c != cons[i])
            return false;
    }
    return true;
}

} // namespace

std::vector<std::string> RosterLines(const PlayerList& players) {
    std::size_t consensus = players.count();
    for (std::size_t i = 0; i < players.count(); ++i) {
        if (isConsensusIgnoringCase(players.player(i).poolName())) {
            consensus = i;
            break;
        }
    }

    std::vector<std::string> playerLines;
    for (std::size_t i = 0; i < players.count(); ++i) {
        if (i == consensus)
            continue;
        const PlayerRecord& p = players.player(i);
        const long number = static_cast<long>(i) + (i > consensus ? 0 : 1);
        playerLines.push_back(formatText("%3ld. ", number) + padded(p.poolName(), 5) + " " +
                              padded(p.fullName(), 25) + " " + padded(p.address(), 25) + " " +
                              p.phone());
    }
    std::sort(playerLines.begin(), playerLines.end());

    std::vector<std::string> lines;
    lines.push_back(padded("", 50 - 27) + "*** VARNO PLAYER ROSTER ***");
    lines.push_back(" ");
    lines.push_back(padded("  Player", 10) + " " + padded("Name", 25) + " " +
                    padded("Address/Location", 25) + " " + "Phone");
    lines.push_back(" ");
    lines.insert(lines.end(), playerLines.begin(), playerLines.end());
    return lines;
}

bool printRoster(const PlayerList& players, UserPort& port) {
    const std::vector<std::string> lines = RosterLines(players);
    print::LineListPrintout printout(RosterPrintTitle, lines);
    return port.print(printout);
}

} // namespace varno::roster
