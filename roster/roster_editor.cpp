// SPDX-License-Identifier: MIT
#include "roster/roster_editor.h"

#include "core/picks_file.h"
#include "roster/roster_texts.h"

namespace varno::roster {

// Holds the logic of adding and editing a player, free of any widget. choose() remembers a record
// and copies it into the buffer. ok() takes the entered buffer, limits it, checks the pool name
// and then either rewrites the chosen record or inserts a new one. In edit mode choose() must have
// succeeded first, and the change is only marked in PlayersDirty for the caller to save, while add
// mode saves and reloads at once. Each refusal in ok() is reported through the port and returns
// false with the players untouched.
RosterEditor::RosterEditor(Pool& pool, UserPort& port, RosterMode mode)
    : pool_(pool), port_(port), mode_(mode) {
    if (ActivePlayerCount(pool_) > 0)
        names_ = RosterNameList(pool_.players.get());
    deletedList(pool_, port_);
}

const char* RosterEditor::caption() const {
    return mode_ == RosterMode::Edit ? EditCaption : AddCaption;
}

const char* RosterEditor::hint() const {
    return mode_ == RosterMode::Edit ? EditHint : AddHint;
}

bool RosterEditor::choose(const std::string& poolName) {
    PlayerRecord* record = pool_.players ? pool_.players->find(poolName) : nullptr;
    if (record == nullptr)
        return false;
    // A plain pointer into the pool's list, valid only while the pool keeps that record. The
    // buffer is filled from it separately, and an unknown name returns earlier, leaving the former
    // choice in place.
    chosen_ = record;
    buffer_ = RosterEntryBuffer::of(*record);
    return true;
}

bool RosterEditor::nameIsFree(const std::string& poolName) {
    // A list that is not there counts as having no clash. Active players are checked first, so at
    // most one message appears.
    if (pool_.players && pool_.players->find(poolName) != nullptr) {
        port_.say(withName(NameInUse, poolName), MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    if (pool_.deleted && pool_.deleted->find(poolName) != nullptr) {
        port_.say(withName(NameOfInactive, poolName), MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    return true;
}

void RosterEditor::storeIdentity(PlayerRecord& record) const {
    record.setPoolName(buffer_.poolName);
    record.setText(PlayerRecord::FullName, buffer_.fullName);
    record.setText(PlayerRecord::Address, buffer_.address);
    record.setText(PlayerRecord::Phone, buffer_.phone);
    record.setText(PlayerRecord::Fax, buffer_.fax);
}

namespace {

// Moves a renamed record to its place, so lookups by bisection keep working even when
// the reload that re-sorts the list does not happen.
void resort(PlayerList& players, PlayerRecord* record) {
    for (std::size_t i = 0; i < players.count(); ++i) {
        // Compared by address, because the record already has its new name and may be out of
        // order, where a lookup by name could miss it.
        if (&players.player(i) == record) {
            players.insert(players.takeAt(i));
            return;
        }
    }
}

} // namespace

bool RosterEditor::ok(const RosterEntryBuffer& entered) {
    if (mode_ == RosterMode::Add && recordCount(pool_) >= RosterRecordLimit) {
        port_.say(AddLimit, MessageIcon::Information, MessageButtons::Ok, true);
        return false;
    }
    buffer_ = entered;
    // Limits the texts before any check, so the name tested is the very name that gets stored.
    buffer_.limit();
    // Refers into buffer_, so it must not be used once buffer_.clear() has run.
    const std::string& name = buffer_.poolName;
    if (name.empty()) {
        port_.say(NoPoolName, MessageIcon::Information, MessageButtons::Ok, true);
        return false;
    }

    if (mode_ == RosterMode::Edit) {
        if (chosen_ == nullptr) {
            port_.say(SelectFirst, MessageIcon::Information, MessageButtons::Ok, true);
            return false;
        }
        // Copied before storeIdentity overwrites the record's name, because the old name is needed
        // again to decide on resorting.
        const std::string current = chosen_->poolName();
        // An unchanged name is not tested, so a player whose existing name would fail can still
        // get a new phone or address.
        if (name != current && !poolNameFitsFileName(name)) {
            port_.say(UnsafePoolName, MessageIcon::Stop, MessageButtons::Ok, true);
            return false;
        }
        // A change of letter case alone is accepted, unless another player, active or
        // deleted, has exactly the new name: two records under one key would lose one of
        // them at the next save and load.
        if (name != current && !nameIsFree(name))
            return false;
        storeIdentity(*chosen_);
        if (name != current)
            resort(*pool_.players, chosen_);
        pool_.PlayersDirty = true;
        buffer_.clear();
        return true;
    }

    if (!poolNameFitsFileName(name)) {
        port_.say(UnsafePoolName, MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    if (!nameIsFree(name))
        return false;
    auto record = std::make_unique<PlayerRecord>(name, true, pool_.schedule.league());
    // Filled in before the insert, while this function still owns the record.
    storeIdentity(*record);
    pool_.players->insert(std::move(record));
    names_ = RosterNameList(pool_.players.get());
    saveAndReload(pool_, port_);
    buffer_.clear();
    return true;
}

} // namespace varno::roster
