// SPDX-License-Identifier: MIT
#include "core/league.h"

#include <algorithm>

#include "core/object_stream.h"

namespace varno {

namespace {

League makeLeague1995() {
    League league{LeagueId::Nfl1995, "1995 league"};
    league.texts.assign(std::begin(TeamTable), std::end(TeamTable));
    league.weeksOffered = 17;
    league.slotsPerWeek = 15;
    league.fewestGamesPerWeek = 10;
    // These numbers are indexes into the texts, so their order has to agree with TeamTable; a name
    // out of step would put another team into a division.
    enum : TeamId { Atl = 1, Az, Buf, Car, Chi, Cin, Cle, Dal, Den, Det, Gb, Hou, Ind, Jax, Kc };
    enum : TeamId { Mia = 16, Min, Ne, No, Nyg, Nyj, Oak, Phi, Pit, Sd, Sea, Sf, Stl, Tab, Was };
    league.divisions = {
        {"NFC", "East", {Az, Dal, Nyg, Phi, Was}},     {"NFC", "Central", {Chi, Det, Gb, Min, Tab}},
        {"NFC", "West", {Atl, Car, No, Sf, Stl}},      {"AFC", "East", {Buf, Ind, Mia, Ne, Nyj}},
        {"AFC", "Central", {Cin, Cle, Hou, Jax, Pit}}, {"AFC", "West", {Den, Kc, Oak, Sd, Sea}},
    };
    league.tieCountsHalf = false;
    league.defaultSeason = 1995;
    // Filled by position, in the order the fields of LeagueFiles are declared.
    league.files = {
        "UIOGD", true, type_id::GameRecord, type_id::PlayerRecord, type_id::PicksFileRecord, false};
    // Has to come after the texts are set, since the team list is built from them.
    league.indexTeams();
    return league;
}

League makeLeagueNfl() {
    League league{LeagueId::Nfl2002, "NFL (2002 on)"};
    // In alphabetical order, stepping over 31, which is the tie in every league.
    league.texts = {"",    "ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "CLE",
                    "DAL", "DEN", "DET", "GB",  "HOU", "IND", "JAX", "KC",  "LA",
                    "LAC", "LV",  "MIA", "MIN", "NE",  "NO",  "NYG", "NYJ", "PHI",
                    "PIT", "SEA", "SF",  "TB",  "TIE", "TEN", "WAS"};
    league.weeksOffered = 18;
    league.slotsPerWeek = 16;
    // The text lookups cannot find these codes themselves: "LAR" is longer than "LA", and no text
    // starts with "WSH".
    league.importAliases = {{"LAR", "LA"}, {"WSH", "WAS"}};
    // No week since 2002 has had fewer than 13 games (six teams on a bye); one game fewer
    // still leaves room for a week that lost a game to a postponement.
    league.fewestGamesPerWeek = 12;
    enum : TeamId { Ari = 1, Atl, Bal, Buf, Car, Chi, Cin, Cle, Dal, Den, Det, Gb, Hou, Ind };
    enum : TeamId { Jax = 15, Kc, La, Lac, Lv, Mia, Min, Ne, No, Nyg, Nyj, Phi, Pit, Sea, Sf };
    // Tb is 30 and Ten is 32 because the texts hold "TIE" at 31; each number here must match its
    // place in that table.
    enum : TeamId { Tb = 30, Ten = 32, Was = 33 };
    league.divisions = {
        {"NFC", "East", {Dal, Nyg, Phi, Was}},  {"NFC", "North", {Chi, Det, Gb, Min}},
        {"NFC", "South", {Atl, Car, No, Tb}},   {"NFC", "West", {Ari, La, Sea, Sf}},
        {"AFC", "East", {Buf, Mia, Ne, Nyj}},   {"AFC", "North", {Bal, Cin, Cle, Pit}},
        {"AFC", "South", {Hou, Ind, Jax, Ten}}, {"AFC", "West", {Den, Kc, Lac, Lv}},
    };
    league.tieCountsHalf = true;
    league.defaultSeason = 2025;
    league.files = {"VARNO NFL",
                    false,
                    type_id::KickoffGameRecord,
                    type_id::NflPlayerRecord,
                    type_id::NflPicksFileRecord,
                    true};
    league.indexTeams();
    return league;
}

} // namespace

// Clears the list first, so a second call rebuilds it instead of doubling the teams. Walking the
// numbers upwards is what keeps teams() in number order.
void League::indexTeams() {
    teams_.clear();
    for (std::size_t id = FirstTeam; id < texts.size(); ++id)
        if (TeamId(id) != TieTeam && !texts[id].empty())
            teams_.push_back(TeamId(id));
}

// Asks the texts rather than the team list, so the answer does not depend on indexTeams having
// run. The size check comes before the access, which makes any number valid to ask about.
bool League::isTeam(TeamId id) const {
    return id != NoTeam && id != TieTeam && id < texts.size() && !texts[id].empty();
}

std::string_view League::teamText(TeamId id) const {
    return id < texts.size() ? texts[id] : std::string_view();
}

std::string League::lowerTeamText(TeamId id) const {
    std::string text(teamText(id));
    // Only A to Z change, whatever the locale; other characters are kept.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The lowest matching number wins, so in the NFL league "LA" gives 17 and not LAC's 18, and "T"
// gives TB, 30.
TeamId League::TeamIdFromText(std::string_view text) const {
    // An empty text is the start of every text and would otherwise match the first number.
    if (text.empty())
        return NoTeam;
    for (std::size_t id = FirstTeam; id < texts.size(); ++id)
        if (texts[id].size() >= text.size() && texts[id].substr(0, text.size()) == text)
            return TeamId(id);
    return NoTeam;
}

TeamId League::teamIdExact(std::string_view text) const {
    // The list holds neither the tie nor numbers without a text, so "TIE" and an empty text find
    // nothing here.
    for (TeamId id : teams_)
        if (texts[id] == text)
            return id;
    return NoTeam;
}

// The result is an index into `divisions`, so it changes meaning if that list is reordered.
int League::divisionOf(TeamId team) const {
    for (std::size_t d = 0; d < divisions.size(); ++d) {
        const auto& members = divisions[d].teams;
        if (std::find(members.begin(), members.end(), team) != members.end())
            return int(d);
    }
    return -1;
}

// Built on the first call and kept until the program ends, so a GameRecord can hold a plain
// pointer to it.
const League& league1995() {
    static const League league = makeLeague1995();
    return league;
}

const League& leagueNfl() {
    static const League league = makeLeagueNfl();
    return league;
}

const std::vector<const League*>& knownLeagues() {
    static const std::vector<const League*> leagues{&league1995(), &leagueNfl()};
    return leagues;
}

const League* leagueOfSignature(std::string_view signature) {
    for (const League* league : knownLeagues()) {
        const std::string_view wanted = league->files.signature;
        // A signature shorter than the wanted one just compares unequal. "UIOGD2" is taken for the
        // 1995 league by its first five characters, while "VARNO NFL 2" matches none, as that
        // league asks for the exact text.
        if (signature == wanted ||
            (league->files.signatureIsPrefix && signature.substr(0, wanted.size()) == wanted))
            return league;
    }
    return nullptr;
}

} // namespace varno
