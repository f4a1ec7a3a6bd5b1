// SPDX-License-Identifier: MIT
#include "core/player_record.h"

#include <algorithm>
#include <cstring>

namespace varno {

// Turns players between stored bytes and memory, and finds them in the list by pool name. A record
// writes its active byte, its text area and one block of packed weeks, and reads them back in that
// order. The league's slot count sets the width of each week, so a record must be read with the
// league it was written for. The list's key is a view into the record's own text, so renaming a
// listed player can break the sort order.
void WeekPicks::encode(std::uint8_t* out, int slots) const {
    std::copy(picks.begin(), picks.begin() + slots, out);
    auto put16 = [](std::uint8_t* at, std::int16_t value) {
        auto bits = std::uint16_t(value);
        at[0] = std::uint8_t(bits & 0xFF);
        at[1] = std::uint8_t(bits >> 8);
    };
    // With 15 slots the tiebreaker takes bytes 15 and 16, the correct count 17 and 18.
    put16(out + slots, tiebreaker);
    put16(out + slots + 2, correct);
}

// Needs slots + 4 readable bytes; picks past the league's slots keep their initial 0.
WeekPicks WeekPicks::decode(const std::uint8_t* in, int slots) {
    WeekPicks week;
    std::copy(in, in + slots, week.picks.begin());
    auto get16 = [](const std::uint8_t* at) {
        // Going through the unsigned type keeps the sign: FF FF comes back as -1.
        return std::int16_t(std::uint16_t(at[0] | (at[1] << 8)));
    };
    week.tiebreaker = get16(in + slots);
    week.correct = get16(in + slots + 2);
    return week;
}

PlayerRecord::PlayerRecord(std::string_view poolName, bool active, const League& league)
    : active_(active ? 1 : 0), league_(&league) {
    setPoolName(poolName);
}

void PlayerRecord::writeFields(ObjectStream& out) const {
    out.writeBytes(&active_, 1);
    out.writeBytes(text_.data(), text_.size());
    const int slots = league_->slotsPerWeek;
    // Room for the widest league; narrower weeks are packed without gaps, and only the league's
    // own area is written.
    std::array<std::uint8_t, Weeks * WeekPicks::storedSize(MaxSlotsPerWeek)> weeks;
    for (std::size_t w = 0; w < weeks_.size(); ++w)
        weeks_[w].encode(weeks.data() + w * WeekPicks::storedSize(slots), slots);
    out.writeBytes(weeks.data(), weeksAreaSize(*league_));
}

void PlayerRecord::readFields(ObjectStream& in) {
    in.readBytes(&active_, 1);
    in.readBytes(text_.data(), text_.size());
    const int slots = league_->slotsPerWeek;
    std::array<std::uint8_t, Weeks * WeekPicks::storedSize(MaxSlotsPerWeek)> weeks;
    in.readBytes(weeks.data(), weeksAreaSize(*league_));
    for (std::size_t w = 0; w < weeks_.size(); ++w)
        weeks_[w] = WeekPicks::decode(weeks.data() + w * WeekPicks::storedSize(slots), slots);
}

std::string PlayerRecord::fieldText(const TextArea& area, Field field) {
    return std::string(fieldView(area, field));
}

std::string_view PlayerRecord::fieldView(const TextArea& area, Field field) {
    const auto* begin = reinterpret_cast<const char*>(area.data() + field.offset);
    const auto* end = begin + field.width;
    // Without a zero byte the search stops at the field's end, so a full field is returned whole.
    return std::string_view(begin, std::size_t(std::find(begin, end, '\0') - begin));
}

void PlayerRecord::setText(Field field, std::string_view value) {
    // Text beyond an embedded zero byte could never be read back.
    value = value.substr(0, value.find('\0'));
    std::uint8_t* at = text_.data() + field.offset;
    // A value that starts with a zero byte also counts as empty here.
    if (value.empty()) {
        std::memset(at, 0, field.width);
        return;
    }
    // One byte stays free for the terminator: the pool name field of 6 turns ROBERT into ROBER.
    std::size_t n = std::min(value.size(), field.width - 1);
    std::memcpy(at, value.data(), n);
    at[n] = 0;
}

void PlayerRecord::setIdentity(std::string_view fullName, std::string_view address,
                               std::string_view phone, std::string_view fax) {
    setText(FullName, fullName);
    setText(Address, address);
    setText(Phone, phone);
    setText(Fax, fax);
}

std::unique_ptr<PlayerRecord> makeConsensusPlayer(const League& league) {
    auto player = std::make_unique<PlayerRecord>(ConsensusPoolName, true, league);
    player->setText(PlayerRecord::FullName, ConsensusFullName);
    return player;
}

// Anything but a player record sorts under the empty key.
std::string_view PlayerList::keyOf(const Streamable& item) const {
    const auto* player = dynamic_cast<const PlayerRecord*>(&item);
    return player ? player->poolNameView() : std::string_view();
}

PlayerRecord* PlayerList::record(std::size_t index) const {
    return index < count() ? dynamic_cast<PlayerRecord*>(at(index)) : nullptr;
}

PlayerRecord* PlayerList::find(std::string_view poolName) {
    std::size_t index = 0;
    if (!search(poolName, index))
        return nullptr;
    return record(index);
}

const PlayerRecord* PlayerList::find(std::string_view poolName) const {
    return const_cast<PlayerList*>(this)->find(poolName);
}

int PlayerList::ActivePlayerCount() const {
    // A file left holding only its signature has no consensus player to leave out.
    int players = int(count());
    // Counts slots whatever their active flag: 12 with CONS among them give 11.
    return find(ConsensusPoolName) ? players - 1 : players;
}

} // namespace varno
