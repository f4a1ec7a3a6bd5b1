// SPDX-License-Identifier: MIT
#pragma once
// The picks dialog's state and rules, apart from its controls: the player chooser, the
// selected player's edit state and what the boxes show, storing into and loading from
// the players, the team buttons, Default and Clear, the checks, OK, and the consensus
// worked out again when the dialog is left.
//
// Two sets of texts are kept. The edit state is what was last loaded, stored, cleared or
// read in by AutoRead; the boxes are what the controls show, changed besides by the team
// buttons, Default and typing. A store first takes the boxes as the edit state; AutoRead
// starts from the edit state, so a pick it leaves out comes back as loaded or cleared.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/folder_files.h"
#include "core/pool.h"
#include "entry/picks_chooser.h"
#include "entry/picks_controls.h"
#include "entry/picks_texts.h"
#include "entry/week_session.h"

namespace varno::entry {

// What moving to another player did. `moved` is false with `refusedBox` 0 when no player
// of that name exists (after a beep); a refusedBox means the shown player's boxes did not
// pass the check every store runs first: the player stays, unstored, and that box takes
// the focus with its text selected.
struct PlayerMove {
    bool moved = false;
    int refusedBox = 0;
    explicit operator bool() const { return moved; }
};

// What OK did when the focus was on it.
struct OkOutcome {
    bool close = false;
    // The box that takes the focus with its text selected when a check refused; 0 when
    // nothing was checked (nobody selected: a beep).
    int refusedBox = 0;
};

class PicksSession final : public WeekSession {
public:
    // Shows `week` (which becomes the pool's current week) with nobody selected.
    PicksSession(Pool& pool, UserPort& port, int week);

    // The shown week's games, 0.. the league's slots.
    int games() const;
    const PlayerChooser& chooser() const { return chooser_; }
    bool playerSelected() const { return chooser_.selected() != PlayerChooser::NoPlayer; }
    int activePlayerCount() const;
    // Captions of the team buttons of a slot of the shown week (empty beyond its games).
    std::string visitorCaption(int slot) const;
    std::string homeCaption(int slot) const;

    const PicksTexts& editState() const { return editState_; }
    const PicksTexts& boxes() const { return boxes_; }

    // The drop-down: the player of exactly this pool name. Not moved (after a beep,
    // nothing changed) when none matches.
    PlayerMove choosePlayer(std::string_view poolName);
    // Arrows 15/16 and the hidden buttons 12/13.
    PlayerMove previousPlayer();
    PlayerMove nextPlayer();

    // The user typed in the tiebreaker box.
    void editTiebreaker(std::string text);
    // A team button (visitorButtonId, homeButtonId of a slot): its caption goes into
    // the slot's pick box. The control that takes the focus next, or nothing (after a
    // beep) with nobody selected.
    std::optional<int> pickTeam(int buttonId);
    // Every game's visitor in its box and the tiebreaker emptied; a beep with nobody.
    void assignDefault();
    // Asks first; true when the picks were cleared (the boxes then show the edit state).
    bool clearPicks();
    // Reads the selected player's picks file into the edit state and the boxes, where
    // `shown` puts them on screen before any warning about the game order; false when it
    // was refused (the boxes stay as they were).
    bool autoRead(const std::string& folder = ".", const std::function<void()>& shown = {});

    // The tiebreaker box's check, as when it loses the focus: a text that is no number is
    // erased; a number outside 0..99 is refused with the message. The box to focus when
    // refused.
    std::optional<int> checkTiebreaker();
    // Every box's check: the tiebreaker, then the picks of the week's games (TIE refused).
    std::optional<int> checkBoxes();
    // OK with the focus on it: stores the shown player (refused, as every store, when the
    // tiebreaker is out of range), then checks the picks.
    OkOutcome confirm();
    // Show All Picks, before the window opens: stores the shown player and works out the
    // shown week's consensus. The box to focus when the store was refused: the window
    // then does not open.
    std::optional<int> prepareAllPicks();
    // The box whose check refused the last week move that tried to leave the shown week
    // (WeekMove::Cancelled).
    std::optional<int> weekMoveRefusedBox() const { return weekMoveRefused_; }
    // The dialog closes (OK or Cancel): the shown week's consensus is worked out again.
    // Edits not stored by then are dropped.
    void finish();

private:
    bool unsavedEntries() const override { return false; }
    bool storeBeforeLeaving() override { return true; }
    // The picks dialog never asks: the shown player is stored into the week left, unless
    // the store is refused.
    bool leaveWeek() override;
    void load(int week) override;

    PlayerMove select(int index);
    void loadSelected();
    // Every store of the shown player checks the tiebreaker first: a value out of range
    // is told and nothing is stored, so it never reaches the players file. The box to
    // focus when refused.
    std::optional<int> store();
    void recomputeConsensus();
    const GameRecord& gameAt(int slot) const { return pool_.schedule.game(week_, slot); }

    PlayerChooser chooser_;
    PicksTexts editState_;
    PicksTexts boxes_;
    std::optional<int> weekMoveRefused_;
    // The picks folder as AutoRead last listed it, for the next player's file.
    std::optional<FolderListing> picksFolder_;
};

} // namespace varno::entry
