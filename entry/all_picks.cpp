// SPDX-License-Identifier: MIT
#include "entry/all_picks.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::entry {

namespace {

// Builds the lines that show all players' picks for one week, and lets them be moved and gathered
// by identical picks. buildPicksLines makes each record a line through this function and sorts
// them; the tab-joined text made here is both the sort key and the mark by which a line is found
// again after a rebuild. AllPicks holds the lines together with indexes into them for the
// selection and a running drag. Those indexes fit only the present order, so whatever reorders the
// lines must also update or clear them.
PicksLine lineOf(const PlayerRecord& player, const League& league, int games, int week) {
    PicksLine line;
    line.poolName = player.poolName();
    line.consensus = player.isConsensus();
    const WeekPicks& picks = player.week(week);
    for (int slot = 0; slot < games; ++slot)
        line.picks.emplace_back(league.teamText(picks.picks[std::size_t(slot)]));
    line.tiebreaker = picks.tiebreaker >= 0 ? formatText("%2d", picks.tiebreaker) : "--*";
    line.text = line.poolName;
    for (const std::string& pick : line.picks)
        line.text += '\t' + pick;
    line.text += '\t' + line.tiebreaker;
    return line;
}

} // namespace

std::string allPicksTitle(int week) {
    return formatText(AllPicksTitleFormat, week);
}

std::vector<PicksLine> buildPicksLines(const PlayerList* players, const PoolSchedule& schedule,
                                       int week) {
    std::vector<PicksLine> lines;
    if (players == nullptr || week < 1 || week > WeeksInFile)
        return lines;
    const League& league = schedule.league();
    // Holds the count within the league's slots, as lineOf reads one pick for each game counted
    // here.
    const int games = std::clamp(schedule.gamesPerWeek(week), 0, league.slotsPerWeek);
    for (std::size_t i = 0; i < players->count(); ++i) {
        if (const PlayerRecord* player = players->record(i))
            lines.push_back(lineOf(*player, league, games, week));
    }
    // The consensus goes to the top. The others compare by the whole text, so players with equal
    // names are ordered by their picks and then the tiebreaker, and capitals sort before small
    // letters.
    std::sort(lines.begin(), lines.end(), [](const PicksLine& a, const PicksLine& b) {
        if (a.consensus != b.consensus)
            return a.consensus;
        return a.text < b.text;
    });
    return lines;
}

Message identicalPicksQuestion(int identical) {
    Message question;
    question.caption = IdenticalPicksCaption;
    question.icon = MessageIcon::Information;
    question.buttons = MessageButtons::OkCancel;
    if (identical == 0)
        question.text = NoIdenticalPicksText;
    else if (identical == 1)
        question.text = OneIdenticalPicksText;
    else
        question.text = formatText(SomeIdenticalPicksFormat, identical);
    return question;
}

AllPicks::AllPicks(const Pool& pool, int week) : pool_(pool), week_(week) {
    rebuild();
}

void AllPicks::rebuild() {
    // A fresh build also drops every grouped mark, since the new lines replace the old ones.
    lines_ = buildPicksLines(pool_.players.get(), pool_.schedule, week_);
    identical_ = 0;
    dragFrom_.reset();
    selected_.reset();
}

Rgb AllPicks::colour(int index) const {
    if (index == 0 && hasConsensusLine())
        return ConsensusLineColour;
    if (line(index).grouped)
        return GroupLineColour;
    // By position, counting from the top line as 0 whether or not it is the consensus's.
    return index % 2 == 1 ? OddLineColour : EvenLineColour;
}

void AllPicks::moveLine(int from, int to) {
    // `to` is the line's final index, because the insertion follows the removal: moving 1 to 3 in
    // A B C D leaves A C D, then gives A C D B.
    PicksLine moved = std::move(lines_[std::size_t(from)]);
    lines_.erase(lines_.begin() + from);
    lines_.insert(lines_.begin() + to, std::move(moved));
}

bool AllPicks::beginDrag(int index, UserPort& port) {
    if (!isPlayerLine(index)) {
        port.beep();
        return false;
    }
    dragFrom_ = index;
    selected_ = index;
    return true;
}

void AllPicks::drop(int index, UserPort& port) {
    if (!dragFrom_)
        return;
    const int from = *dragFrom_;
    // Cleared before the outcome is decided, so the drag is over even when nothing moves.
    dragFrom_.reset();
    if (index != from && isPlayerLine(index)) {
        moveLine(from, index);
        selected_ = index;
    } else if (index >= firstPlayerLine()) {
        // Back where it started or below the last line. Above the players (the consensus
        // line, or above the window) is taken as giving up, without a sound.
        port.beep();
    }
}

void AllPicks::select(int index) {
    // Without player lines the upper bound of the clamp would lie below the lower one, which
    // std::clamp does not allow.
    if (count() <= firstPlayerLine())
        return;
    selected_ = std::clamp(index, firstPlayerLine(), count() - 1);
}

void AllPicks::stepSelection(int steps) {
    // With nothing selected, a step up starts at the bottom line and any other at the first
    // player; after that, select stops at the ends.
    if (!selected_)
        select(steps < 0 ? count() - 1 : firstPlayerLine());
    else
        select(*selected_ + steps);
}

void AllPicks::moveSelectedLine(int steps, UserPort& port) {
    // The empty selection is tested first because the last test dereferences it. A target outside
    // the player lines is refused with a beep, not clamped.
    if (!selected_ || dragging() || !isPlayerLine(*selected_ + steps)) {
        port.beep();
        return;
    }
    moveLine(*selected_, *selected_ + steps);
    *selected_ += steps;
}

void AllPicks::checkIdenticalPicks(int index, UserPort& port) {
    if (dragging() || !isPlayerLine(index))
        return;
    // The group's order is only shown once: the check runs on the built order, on the
    // player that was clicked, wherever the rebuild puts that player's line.
    if (identical_ > 0) {
        // A copy, not a reference: rebuild replaces the lines this text belongs to.
        const std::string clicked = lines_[std::size_t(index)].text;
        rebuild();
        const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const PicksLine& line) {
            return line.text == clicked;
        });
        if (found == lines_.end())
            return;
        index = int(found - lines_.begin());
    }
    std::vector<int> same;
    for (int i = firstPlayerLine(); i < count(); ++i) {
        // Only the picks are compared, so a different tiebreaker does not matter. The indexes are
        // gathered in ascending order, which the binary search below relies on.
        if (i != index && lines_[std::size_t(i)].picks == lines_[std::size_t(index)].picks)
            same.push_back(i);
    }
    const Answer answer = port.message(identicalPicksQuestion(int(same.size())));
    // Set before the early return, so the clicked player stays selected after Cancel or when
    // nobody has the same picks.
    selected_ = index;
    if (answer != Answer::Ok || same.empty())
        return;
    std::vector<PicksLine> gathered;
    // The clicked line leads the group and the matching ones follow in their present order.
    gathered.push_back(std::move(lines_[std::size_t(index)]));
    for (int i : same)
        gathered.push_back(std::move(lines_[std::size_t(i)]));
    for (PicksLine& member : gathered)
        member.grouped = true;
    std::vector<PicksLine> rest;
    for (int i = firstPlayerLine(); i < count(); ++i) {
        // Skips the lines already moved into the group, which no longer hold their contents.
        if (i != index && !std::binary_search(same.begin(), same.end(), i))
            rest.push_back(std::move(lines_[std::size_t(i)]));
    }
    const int first = firstPlayerLine();
    // Keeps only what stands above the players; the rest is put back from the two lists. For
    // consensus C and players A B D E, with B clicked and E matching, the order becomes C B E A D.
    lines_.resize(std::size_t(first));
    std::move(gathered.begin(), gathered.end(), std::back_inserter(lines_));
    std::move(rest.begin(), rest.end(), std::back_inserter(lines_));
    // Counts the matches without the clicked line; above 0 it tells the next check that the order
    // is grouped and must be rebuilt first.
    identical_ = int(same.size());
    selected_ = first;
}

} // namespace varno::entry
