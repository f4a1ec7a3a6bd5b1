// SPDX-License-Identifier: MIT
#include "nfl/who_can_win_listing.h"

#include <algorithm>
#include <utility>

#include "core/format_text.h"
#include "core/last_game.h"
#include "core/spread_text.h"

namespace varno::nfl {

namespace {

// Turns the result of the who-can-win search into lines of text, for showing and for printing. One
// listing is built from top to bottom: the open games, a note on how to read the ways, a section
// for each chance, and last the players who are out. Each line has a flag beside it saying whether
// it carries on the line before, and the two vectors must grow together, because the printout
// matches flags to printed lines by index. The printed form is the same listing below a title.
constexpr int HighestTotal = TotalsCount - 1;

constexpr const char* OpenGamesLead = "Without a result: ";
// The texts that name the week's last game, where it is a Monday game and where it is
// not (week 18 of the NFL ends on a Sunday).
constexpr LastGameText MondayMark{" (Monday)", " (the last game)"};
// Both wordings take the visitor and then the home team, so their two placeholders must stay
// alike.
constexpr LastGameText MondayPlayedText{"The Monday game, %s at %s, has its result.",
                                        "The last game, %s at %s, has its result."};
constexpr LastGameText WayNote{
    "One way for each: the team every open game must credit, then the Monday game.",
    "One way for each: the team every open game must credit, then the last game."};
constexpr LastGameText MondayWayNote{"One way for each: what the Monday game must do.",
                                     "One way for each: what the last game must do."};
constexpr LastGameText MondayLead{"Monday: ", "Last game: "};
constexpr const char* GamesWayNote = "One way for each: the team every open game must credit.";
constexpr const char* AllPlayedText = "Every game of Week %d has its result.";
constexpr const char* WinsHeading = "CAN STILL WIN THE WEEK";
constexpr const char* ShareHeading = "CAN AT BEST SHARE THE WEEK";
constexpr const char* OutHeading = "OUT";
constexpr const char* NoPlayersText = "No players";
constexpr const char* PrintTitle = "WHO CAN STILL WIN - WEEK %d";

bool onMonday(const WhoCanWin& found) {
    return isMondayGame(found.monday);
}

std::string gameText(const GameRecord& game) {
    return teamName(game.league(), game.visitor()) + " at " + teamName(game.league(), game.home());
}

// "A", "A and B", "A, B and C".
std::string namesText(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// A contiguous run of totals: "40", "36-42", "up to 40", "35 or more", "any", where
// `step` apart is as near as two totals of it can be.
std::string runText(int lo, int hi, int step) {
    // With a step of 2 the lowest total of a parity is 0 or 1, and the highest is one of the top
    // two, so both tests allow for the step. Odd totals from 1 to 35 thus read "up to 35".
    const bool fromStart = lo < step;
    const bool toEnd = hi > HighestTotal - step;
    // Tested before the open-ended forms, so a lone 0 reads "0" and not "up to 0".
    if (lo == hi)
        return std::to_string(lo);
    if (fromStart && toEnd)
        return "any";
    if (toEnd)
        return formatText("%d or more", lo);
    if (fromStart)
        return formatText("up to %d", hi);
    return formatText("%d-%d", lo, hi);
}

// The credit of an open game before Monday: the team, or what credits everybody.
std::string creditText(const WhoCanWin& found, const OpenGame& open, TeamId credited) {
    // A credit of TieTeam counts for every pick, and it can come from a push against the spread or
    // from a tied score. The credit alone cannot tell these apart, so the game and the rules are
    // asked which it is.
    if (credited == TieTeam) {
        const char* result =
            everybodyResult(open.game, found.rules, open.credits) == EverybodyResult::Push ? "push"
                                                                                           : "tie";
        const League& league = open.game.league();
        return teamName(league, open.game.visitor()) + "-" + teamName(league, open.game.home()) +
               " " + result;
    }
    if (credited == NoTeam)
        return gameText(open.game) + " credits nobody";
    return teamName(open.game.league(), credited);
}

// The Monday game's credit: what its result must be.
std::string mondayText(const WhoCanWin& found, TeamId credited) {
    const GameRecord& monday = found.monday;
    if (credited == TieTeam) {
        if (everybodyResult(monday, found.rules, found.mondayCredits) != EverybodyResult::Push)
            return "a tie";
        // In a push the margin equals the spread, so the favourite and its points say the whole
        // result.
        const SpreadSides sides = spreadSides(monday);
        return formatText("%s wins by exactly %s",
                          teamName(monday.league(), sides.favourite).c_str(),
                          spreadPointsText(sides.points).c_str());
    }
    if (credited == NoTeam)
        return "credits nobody";
    // An empty condition means the spread has nothing to add, and the plain "wins" is used.
    const std::string condition = spreadCondition(monday, found.rules, credited);
    return condition.empty() ? teamName(monday.league(), credited) + " wins" : condition;
}

// Appends `text` broken into lines shorter than ListingWidth, at spaces, each piece
// after the first indented and carrying on the one before.
void addWrapped(WhoCanWinListing& listing, const std::string& text, bool continued = false) {
    // Each turn of the loop emits one piece and keeps the remainder in `rest` without its indent,
    // which is put back when the next piece is measured. The caller's `continued` covers the first
    // piece only, since later pieces are flagged in any case.
    const std::string indent(ListingIndent, ' ');
    std::string rest = text;
    bool first = true;
    while (true) {
        std::string line = first ? rest : indent + rest;
        if (line.size() < ListingWidth) {
            listing.lines.push_back(line);
            listing.continued.push_back(continued || !first);
            return;
        }
        // Best after a comma or semicolon, so a game or the Monday result stays whole;
        // else at the last space that fits, else at the first one.
        const std::size_t start = first ? 0 : ListingIndent;
        std::size_t cut = std::string::npos;
        // Only the part beyond the middle of the line is looked at, so that an early comma does
        // not leave a very short piece. The search runs backwards to find the last such break that
        // fits.
        for (std::size_t at = ListingWidth - 1; at > start + ListingWidth / 2; --at)
            if (line[at] == ' ' && (line[at - 1] == ',' || line[at - 1] == ';')) {
                cut = at;
                break;
            }
        if (cut == std::string::npos)
            cut = line.rfind(' ', ListingWidth - 1);
        // A space inside the indent is no break: cutting there would emit a blank piece and leave
        // `rest` as it was, so the loop would not end. The search then goes forward, and an
        // overlong word overruns the width rather than being split.
        if (cut == std::string::npos || cut <= start)
            cut = line.find(' ', ListingWidth - 1);
        if (cut == std::string::npos) {
            listing.lines.push_back(line);
            listing.continued.push_back(continued || !first);
            return;
        }
        // The space at the cut belongs to neither piece.
        listing.lines.push_back(line.substr(0, cut));
        listing.continued.push_back(continued || !first);
        rest = line.substr(cut + 1);
        first = false;
    }
}

void addLine(WhoCanWinListing& listing, std::string line, bool continued = false) {
    listing.lines.push_back(std::move(line));
    listing.continued.push_back(continued);
}

// Used once no result is missing, so a chance other than Out is now a fact. An outright winner
// leaves everybody else out, which is why the value from the last winner found speaks for the
// whole list.
void addAllPlayed(WhoCanWinListing& listing, const WhoCanWin& found) {
    addLine(listing, formatText(AllPlayedText, found.week));
    addLine(listing, "");
    std::vector<std::string> winners;
    bool outright = false;
    for (const PlayerChance& chance : found.players)
        if (chance.chance != WinChance::Out) {
            winners.push_back(chance.poolName);
            outright = chance.chance == WinChance::Outright;
        }
    if (!winners.empty())
        addWrapped(listing,
                   namesText(winners) + (outright ? " wins the week." : " share the week."));
}

// The caller has already dealt with a week that has no open game, so the list names at least one.
// The last game closes the list with its mark while it is open, and otherwise gets a sentence of
// its own.
void addOpenGames(WhoCanWinListing& listing, const WhoCanWin& found) {
    std::string text = OpenGamesLead;
    for (std::size_t g = 0; g < found.openGames.size(); ++g)
        text += (g > 0 ? ", " : "") + gameText(found.openGames[g].game);
    if (found.mondayOpen) {
        text += (found.openGames.empty() ? "" : ", ") + gameText(found.monday) +
                MondayMark.of(onMonday(found));
        addWrapped(listing, text + ".");
    } else {
        addWrapped(listing, text + ".");
        addWrapped(listing,
                   formatText(MondayPlayedText.of(onMonday(found)),
                              teamName(found.monday.league(), found.monday.visitor()).c_str(),
                              teamName(found.monday.league(), found.monday.home()).c_str()));
    }
}

} // namespace

// Tries the shortest wording first: one unbroken run, then every other total, then a list of runs.
// An empty set gives an empty string, which wayText takes as nothing to say about the total.
std::string totalsText(const Totals& totals) {
    std::vector<int> set;
    for (int total = 0; total < TotalsCount; ++total)
        if (totals.test(std::size_t(total)))
            set.push_back(total);
    if (set.empty())
        return {};
    const int lo = set.front(), hi = set.back(), count = int(set.size());
    // "any" has to stand before the kind, as in "any even total", while other runs follow the word
    // "total".
    auto phrase = [](const std::string& kind, const std::string& run) {
        return run == "any" ? "any " + kind + "total" : kind + "total " + run;
    };
    // The totals are distinct and ascending, so this count leaves no room for a gap: 36 to 42
    // holds 42 - 36 + 1 = 7. A single total also ends here.
    if (count == hi - lo + 1)
        return phrase("", runText(lo, hi, 1));
    // The count alone does not prove the pattern. Both 36, 38, 40, 42 and 36, 37, 40, 42 have 6 /
    // 2 + 1 = 4 totals, so each one is checked; the second set fails at 37 and becomes "total
    // 36-37, 40, 42".
    if (count == (hi - lo) / 2 + 1 && (hi - lo) % 2 == 0) {
        bool everyOther = true;
        for (int i = 0; i < count; ++i)
            everyOther = everyOther && set[std::size_t(i)] == lo + 2 * i;
        if (everyOther)
            return phrase(lo % 2 == 0 ? "even " : "odd ", runText(lo, hi, 2));
    }
    std::string runs;
    for (std::size_t i = 0; i < set.size();) {
        std::size_t end = i + 1;
        while (end < set.size() && set[end] == set[end - 1] + 1)
            ++end;
        runs += (runs.empty() ? "" : ", ") +
                (end - i == 1 ? std::to_string(set[i]) : formatText("%d-%d", set[i], set[end - 1]));
        // The loop header has no step of its own; this moves on to the start of the next run.
        i = end;
    }
    return "total " + runs;
}

// The credits are matched to the open games by position, so both must keep the same order. Commas
// part the games and a semicolon sets off the last game, which are the places where addWrapped
// prefers to break.
std::string wayText(const WhoCanWin& found, const PlayerChance& chance) {
    std::string text;
    for (std::size_t g = 0; g < found.openGames.size() && g < chance.credits.size(); ++g)
        text += (g > 0 ? ", " : "") + creditText(found, found.openGames[g], chance.credits[g]);
    if (found.mondayOpen) {
        text += (text.empty() ? "" : "; ") + std::string(MondayLead.of(onMonday(found))) +
                mondayText(found, chance.mondayCredit);
        // Where every total this result can come with will do, the total makes no
        // difference.
        const auto credit =
            std::find_if(found.mondayCredits.begin(), found.mondayCredits.end(),
                         [&](const ResultCredit& c) { return c.credited == chance.mondayCredit; });
        // The comparison is with the totals of this one credit, not with all totals. A result that
        // allows only even totals therefore reads "any total" when all of those will do, since its
        // parity is no extra demand.
        const bool anyTotal =
            credit != found.mondayCredits.end() && credit->totals == chance.mondayTotals;
        const std::string totals = anyTotal ? "any total" : totalsText(chance.mondayTotals);
        if (!totals.empty())
            text += ", " + totals;
    }
    return text;
}

WhoCanWinListing WhoCanWinListing::of(const WhoCanWin& found) {
    WhoCanWinListing listing;
    if (found.players.empty()) {
        addLine(listing, NoPlayersText);
        return listing;
    }
    if (found.openGames.empty() && !found.mondayOpen) {
        addAllPlayed(listing, found);
        return listing;
    }
    addOpenGames(listing, found);
    const bool anyChance =
        std::any_of(found.players.begin(), found.players.end(),
                    [](const PlayerChance& chance) { return chance.chance != WinChance::Out; });
    // The case with neither an open game nor an open last game has returned above, so these three
    // notes cover what is left.
    if (anyChance)
        addWrapped(listing, found.openGames.empty() ? MondayWayNote.of(onMonday(found))
                            : found.mondayOpen      ? WayNote.of(onMonday(found))
                                                    : GamesWayNote);
    for (const auto& [kind, heading] :
         {std::pair{WinChance::Outright, WinsHeading}, std::pair{WinChance::Share, ShareHeading}}) {
        bool headed = false;
        for (const PlayerChance& chance : found.players) {
            if (chance.chance != kind)
                continue;
            // The heading waits for the first player of its kind, so a section without players
            // leaves no trace.
            if (!headed) {
                addLine(listing, "");
                addLine(listing, heading);
                headed = true;
            }
            std::string name = chance.poolName;
            // Short names are padded to the column where wrapped pieces start, so the ways line up
            // below each other. A longer name still gets one space after it.
            name.resize(std::max(name.size() + 1, ListingIndent), ' ');
            // The first of a section stays with its heading.
            addWrapped(listing, name + wayText(found, chance), listing.lines.back() == heading);
        }
    }
    std::vector<std::string> out;
    for (const PlayerChance& chance : found.players)
        if (chance.chance == WinChance::Out)
            out.push_back(chance.poolName);
    if (!out.empty()) {
        addLine(listing, "");
        addLine(listing, OutHeading);
        // Flagged as continued so that the names stay with their heading.
        addWrapped(listing, joinedText(out), true);
    }
    return listing;
}

WhoCanWinListing WhoCanWinListing::printed(const WhoCanWin& found) {
    WhoCanWinListing listing;
    addLine(listing, formatText(PrintTitle, found.week));
    addLine(listing, "");
    const WhoCanWinListing shown = of(found);
    // Lines and flags are both copied after the two title lines, which keeps every flag at the
    // index of its line.
    listing.lines.insert(listing.lines.end(), shown.lines.begin(), shown.lines.end());
    listing.continued.insert(listing.continued.end(), shown.continued.begin(),
                             shown.continued.end());
    return listing;
}

WhoCanWinPrintout::WhoCanWinPrintout(const WhoCanWinListing& listing)
    : LineListPrintout(WhoCanWinPrintTitle, listing.lines), listing_(listing) {}

// The base class lays out the lines and this adds the flags by index, which relies on one printed
// line for each listing line, in the same order. The loop stops at the shorter of the two.
std::vector<print::PrintedLine> WhoCanWinPrintout::layOut(const print::PrintDevice& device,
                                                          int left, int right) const {
    std::vector<print::PrintedLine> printed = LineListPrintout::layOut(device, left, right);
    for (std::size_t i = 0; i < printed.size() && i < listing_.continued.size(); ++i)
        printed[i].continued = listing_.continued[i];
    return printed;
}

} // namespace varno::nfl
