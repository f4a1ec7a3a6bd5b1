// SPDX-License-Identifier: MIT
#pragma once
// A league as data: its teams and the numbers they go by, its conferences and divisions,
// the weeks a pool offers and the most games a week holds, and how its files name it.
// Every rule that differs between the leagues reads it from here; a third league is one
// more entry in `knownLeagues`.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/teams.h"

namespace varno {

// Room every league fits in: the arrays of a week's picks and slots, and the team numbers.
inline constexpr int MaxSlotsPerWeek = 16;
inline constexpr TeamId MaxTeamId = 33;
// Every league stores 18 weeks in its files and in every player's data.
inline constexpr int WeeksInFile = 18;

struct LeagueDivision {
    std::string_view conference; // "NFC"
    std::string_view name;       // "East"
    std::vector<TeamId> teams;   // alphabetical by abbreviation
};

// How a league's files say which league they are. The schedule and the players file
// start with `signature` (a counted string); a league whose signature is read as a
// prefix (1995's "UIOGD") accepts any longer string starting with it. The record types
// are those of its games, its players and its picks file.
struct LeagueFiles {
    std::string_view signature;
    bool signatureIsPrefix = false;
    std::uint16_t gameType = 0;
    std::uint16_t playerType = 0;
    std::uint16_t picksType = 0;
    // A schedule file of this league keeps the season's year after the signature, and
    // each game its kickoff.
    bool seasonAndKickoffs = false;
};

enum class LeagueId : std::uint8_t { Nfl1995, Nfl2002 };

class League {
public:
    League(LeagueId leagueId, std::string_view leagueName) : id(leagueId), name(leagueName) {}

    LeagueId id;
    // How messages and the season chooser name it: "1995 league", "NFL (2002 on)".
    std::string_view name;
    // Index = TeamId, up to the league's last number; "" where no team has the number,
    // "TIE" at TieTeam (31 in every league, so a tie is the same byte in every file and
    // no league's team can ever take it).
    std::vector<std::string_view> texts;
    int weeksOffered = 17;
    int slotsPerWeek = 15;
    // The fewest games the schedule dialog lets a week have (its most are the slots).
    int fewestGamesPerWeek = 10;
    // Other codes files have named a team by, each with the team's own ("LAR", "LA"):
    // taken on import, never shown.
    std::vector<std::pair<std::string_view, std::string_view>> importAliases;
    // Divisions in the order the standings list them.
    std::vector<LeagueDivision> divisions;
    // A tie counts half a win and half a loss in the winning percentage (the NFL's rule
    // since 1972); otherwise ties are left out of it.
    bool tieCountsHalf = false;
    // The season a new pool of this league gets when nobody says otherwise.
    int defaultSeason = 1995;
    LeagueFiles files;

    // The highest number a team or the tie marker has.
    TeamId lastTeamId() const { return TeamId(texts.size() - 1); }
    int teamCount() const { return int(teams_.size()); }
    // The league's teams in number order.
    const std::vector<TeamId>& teams() const { return teams_; }
    bool isTeam(TeamId id) const;
    // A team, or TieTeam: what a game's winner byte may hold besides NoTeam.
    bool isTeamOrTie(TeamId id) const { return id == TieTeam || isTeam(id); }
    // A schedule's game count: every stored week's slots.
    int gameCount() const { return WeeksInFile * slotsPerWeek; }

    // Text of a number; NoTeam and numbers past the table give the empty text.
    std::string_view teamText(TeamId id) const;
    // The same in small letters, as the sheets print an underdog.
    std::string lowerTeamText(TeamId id) const;
    // The first of the numbers 1.. whose text starts with the whole of `text`
    // (case-sensitive; "TI" gives TIE); empty text or no match gives NoTeam.
    TeamId TeamIdFromText(std::string_view text) const;
    // The team whose abbreviation is exactly `text`; NoTeam otherwise (TIE is no team).
    TeamId teamIdExact(std::string_view text) const;
    // The division index of a team, -1 for anything else.
    int divisionOf(TeamId team) const;

    // Fills the list of teams from the texts; the built-in leagues call it once.
    void indexTeams();

private:
    std::vector<TeamId> teams_;
};

// The 30 teams of 1995 in six divisions, 17 weeks offered of the 18 stored, 15 slots.
const League& league1995();
// The NFL since 2002: 32 teams in eight divisions, 18 weeks, up to 16 games a week.
const League& leagueNfl();
// Every league the program knows, 1995 first.
const std::vector<const League*>& knownLeagues();
// The league whose files start with this signature; nullptr for none.
const League* leagueOfSignature(std::string_view signature);

} // namespace varno
