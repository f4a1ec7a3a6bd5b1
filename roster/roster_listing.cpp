// SPDX-License-Identifier: MIT
#include "roster/roster_listing.h"

#include "core/format_text.h"
#include <algorithm>

#include "roster/roster_printout.h"

namespace varno::roster {

namespace {

// Fields are padded, never cut: a long one pushes the rest of the line to the right.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A line put together field by field, each after the one before and a space.
struct FieldLine {
    std::string text;
    std::vector<std::size_t> starts;

    FieldLine& add(const std::string& field) {
        if (!starts.empty())
            text += ' ';
        starts.push_back(text.size());
        text += field;
        return *this;
    }
};

// The heading and the player lines share these columns: number and pool name, full
// name, address, phone.
FieldLine columnsLine(const std::string& first, const std::string& name, const std::string& address,
                      const std::string& phone) {
    FieldLine line;
    line.add(padded(first, 10)).add(padded(name, 25)).add(padded(address, 25)).add(phone);
    return line;
}

} // namespace

RosterListing rosterListing(const PlayerList& players) {
    std::size_t consensus = players.count();
    for (std::size_t i = 0; i < players.count(); ++i) {
        if (players.player(i).isConsensus()) {
            consensus = i;
            break;
        }
    }

    std::vector<FieldLine> playerLines;
    for (std::size_t i = 0; i < players.count(); ++i) {
        if (i == consensus)
            continue;
        const PlayerRecord& p = players.player(i);
        const long number = static_cast<long>(i) + (i > consensus ? 0 : 1);
        playerLines.push_back(columnsLine(formatText("%3ld. ", number) + padded(p.poolName(), 5),
                                          p.fullName(), p.address(), p.phone()));
    }
    std::sort(playerLines.begin(), playerLines.end(),
              [](const FieldLine& a, const FieldLine& b) { return a.text < b.text; });

    RosterListing listing;
    const auto append = [&listing](FieldLine line) {
        listing.lines.push_back(std::move(line.text));
        listing.fieldStarts.push_back(std::move(line.starts));
    };
    append(FieldLine().add(padded("", 50 - 27) + "*** VARNO PLAYER ROSTER ***"));
    append(FieldLine().add(" "));
    append(columnsLine("  Player", "Name", "Address/Location", "Phone"));
    append(FieldLine().add(" "));
    for (FieldLine& line : playerLines)
        append(std::move(line));
    return listing;
}

std::vector<std::string> RosterLines(const PlayerList& players) {
    return rosterListing(players).lines;
}

bool printRoster(const PlayerList& players, UserPort& port) {
    const RosterListing listing = rosterListing(players);
    RosterPrintout printout(listing);
    return port.print(printout);
}

} // namespace varno::roster
