// SPDX-License-Identifier: MIT
#include "entry/picks_session.h"

#include <algorithm>
#include <charconv>

#include "core/consensus.h"
#include "entry/auto_read.h"

namespace varno::entry {

namespace {

// Moves one player's picks for one week between the pool's records and two sets of texts.
// loadSelected fills both sets from the record, typing and the team buttons change only the boxes,
// and store turns the boxes back into team ids and a number. Changing player or week, OK and
// prepareAllPicks all go through store, so a tiebreaker out of range stops them before anything is
// written. finish stores nothing and only works out the consensus.
constexpr int LowestGuess = 0;
constexpr int HighestGuess = 99;

const PlayerList& playersOf(const Pool& pool) {
    // Stands in when the pool has no players; being static, it outlives the call, so the returned
    // reference stays valid.
    static const PlayerList none;
    return pool.players ? *pool.players : none;
}

// The tiebreaker text as a number: the whole text, spaces around it aside, with an
// optional sign. Nothing for an empty text or one that is no number.
std::optional<int> guessOf(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 42 " first is 1 and the last non-space is at 2, so substr(1, 2) leaves "42".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes a minus sign but no plus, so a plus has to go first; a lone plus leaves an
    // empty text, which fails to parse.
    if (text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Anything left after the digits, as in "12a", makes the text no number, and so does a value
    // too large for int.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

PicksSession::PicksSession(Pool& pool, UserPort& port, int week)
    : WeekSession(pool, port, week), chooser_(playersOf(pool)) {}

int PicksSession::games() const {
    // The clamp matters because the loops below use every slot under games() as an array index
    // without a further check.
    return std::clamp(pool_.schedule.gamesPerWeek(week_), 0, league().slotsPerWeek);
}

int PicksSession::activePlayerCount() const {
    return playersOf(pool_).ActivePlayerCount();
}

std::string PicksSession::visitorCaption(int slot) const {
    return slot < games() ? std::string(league().teamText(gameAt(slot).visitor())) : std::string();
}

std::string PicksSession::homeCaption(int slot) const {
    return slot < games() ? std::string(league().teamText(gameAt(slot).home())) : std::string();
}

bool PicksSession::leaveWeek() {
    weekMoveRefused_ = store();
    return !weekMoveRefused_;
}

void PicksSession::load(int week) {
    week_ = week;
    loadSelected();
}

void PicksSession::loadSelected() {
    // Starting from empty texts leaves the slots past the week's games blank, and all of them when
    // nobody is selected.
    editState_ = PicksTexts{};
    if (playerSelected()) {
        const WeekPicks& stored =
            pool_.players->player(std::size_t(chooser_.selected())).week(week_);
        for (int slot = 0; slot < games(); ++slot)
            editState_.picks[std::size_t(slot)] =
                std::string(league().teamText(stored.picks[std::size_t(slot)]));
        // A negative tiebreaker means none; store writes it as -1, and it shows as an empty box.
        if (stored.tiebreaker >= 0)
            editState_.tiebreaker = std::to_string(stored.tiebreaker);
    }
    boxes_ = editState_;
}

std::optional<int> PicksSession::store() {
    if (!playerSelected())
        return std::nullopt;
    // May empty the box when its text is no number, so it has to come before the boxes are copied.
    if (const auto refused = checkTiebreaker())
        return refused;
    editState_ = boxes_;
    WeekPicks& stored = pool_.players->player(std::size_t(chooser_.selected())).week(week_);
    // Slots past the week's games and the cached count of correct picks keep their values.
    for (int slot = 0; slot < games(); ++slot)
        stored.picks[std::size_t(slot)] = league().teamIdExact(editState_.picks[std::size_t(slot)]);
    // The check above lets only 0 to 99 or an empty text through, so the narrowing loses nothing:
    // "7" is stored as 7, an empty text as -1.
    stored.tiebreaker = std::int16_t(guessOf(editState_.tiebreaker).value_or(-1));
    pool_.PlayersDirty = true;
    return std::nullopt;
}

PlayerMove PicksSession::select(int index) {
    if (index == PlayerChooser::NoPlayer)
        return {};
    // Must run before the chooser moves: store writes to whoever chooser_ has selected, so the
    // other order would give the old player's boxes to the new one.
    if (const auto refused = store())
        return {.moved = false, .refusedBox = *refused};
    chooser_.select(index);
    loadSelected();
    return {.moved = true};
}

PlayerMove PicksSession::choosePlayer(std::string_view poolName) {
    const int index = chooser_.find(poolName);
    if (index == PlayerChooser::NoPlayer) {
        port_.beep();
        return {};
    }
    return select(index);
}

PlayerMove PicksSession::previousPlayer() {
    return select(chooser_.previous());
}

PlayerMove PicksSession::nextPlayer() {
    return select(chooser_.next());
}

void PicksSession::editTiebreaker(std::string text) {
    boxes_.tiebreaker = std::move(text);
}

std::optional<int> PicksSession::pickTeam(int buttonId) {
    if (!playerSelected()) {
        port_.beep();
        return std::nullopt;
    }
    const auto [slot, visitor] = teamButtonOf(buttonId);
    if (slot < 0 || slot >= games())
        return std::nullopt;
    boxes_.picks[std::size_t(slot)] = visitor ? visitorCaption(slot) : homeCaption(slot);
    // The focus stays on the same side: in a 14-game week the visitor of slot 3 leads to the
    // visitor of slot 4, and either button of slot 13 to the tiebreaker.
    if (slot + 1 < games())
        return visitor ? visitorButtonId(slot + 1) : homeButtonId(slot + 1);
    return picks_ids::Tiebreaker;
}

void PicksSession::assignDefault() {
    if (!playerSelected()) {
        port_.beep();
        return;
    }
    for (int slot = 0; slot < games(); ++slot)
        boxes_.picks[std::size_t(slot)] = visitorCaption(slot);
    boxes_.tiebreaker.clear();
}

bool PicksSession::clearPicks() {
    if (!playerSelected())
        return false;
    if (port_.say(clearPicksQuestion(chooser_.selectedName()), MessageIcon::Question,
                  MessageButtons::YesNo, true, Answer::No) != Answer::Yes)
        return false;
    // Only the texts are emptied; the player's record keeps its picks until the next store.
    for (int slot = 0; slot < games(); ++slot)
        editState_.picks[std::size_t(slot)].clear();
    editState_.tiebreaker.clear();
    boxes_ = editState_;
    return true;
}

bool PicksSession::autoRead(const std::string& folder, const std::function<void()>& shown) {
    // The listing is kept while the folder name stays the same, and replaced when another folder
    // is asked for.
    if (!picksFolder_ || picksFolder_->folder() != folder)
        picksFolder_.emplace(folder);
    return AutoRead(editState_, chooser_.selectedName(), week_, pool_.schedule, *picksFolder_,
                    port_, [this, &shown] {
                        boxes_ = editState_;
                        if (shown)
                            shown();
                    });
}

std::optional<int> PicksSession::checkTiebreaker() {
    if (boxes_.tiebreaker.empty())
        return std::nullopt;
    const std::optional<int> guess = guessOf(boxes_.tiebreaker);
    if (!guess) {
        boxes_.tiebreaker.clear();
        return std::nullopt;
    }
    if (*guess >= LowestGuess && *guess <= HighestGuess)
        return std::nullopt;
    port_.say(InvalidTiebreakerText, MessageIcon::Stop, MessageButtons::Ok, true);
    return picks_ids::Tiebreaker;
}

std::optional<int> PicksSession::checkBoxes() {
    if (const auto refused = checkTiebreaker())
        return refused;
    for (int slot = 0; slot < games(); ++slot) {
        if (league().TeamIdFromText(boxes_.picks[std::size_t(slot)]) == TieTeam) {
            port_.beep();
            return pickBoxId(slot);
        }
    }
    return std::nullopt;
}

OkOutcome PicksSession::confirm() {
    if (!playerSelected()) {
        port_.beep();
        return {};
    }
    // A tiebreaker out of range is refused before anything is stored; a TIE pick is
    // stored as no pick and then refused, so the dialog stays open until it is changed.
    std::optional<int> refused = store();
    if (!refused)
        refused = checkBoxes();
    if (refused)
        return {.close = false, .refusedBox = *refused};
    return {.close = true};
}

std::optional<int> PicksSession::prepareAllPicks() {
    if (const auto refused = store())
        return refused;
    recomputeConsensus();
    return std::nullopt;
}

void PicksSession::finish() {
    recomputeConsensus();
}

void PicksSession::recomputeConsensus() {
    if (!pool_.players)
        return;
    const PlayerRecord* consensus = pool_.players->find(ConsensusPoolName);
    if (!consensus)
        return;
    // A copy, because the comparison below needs the values from before ComputeConsensus ran; a
    // reference would compare the record with itself.
    const WeekPicks before = consensus->week(week_);
    ComputeConsensus(*pool_.players, pool_.schedule, week_);
    // The main window saves the players file only when it is told something changed.
    if (!(consensus->week(week_) == before))
        pool_.PlayersDirty = true;
}

} // namespace varno::entry
