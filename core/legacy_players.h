// SPDX-License-Identifier: MIT
#pragma once
// The players file of the older versions (types 101 and 102). Only ever read, to
// convert it: the names and pool names carry over, the weekly data does not.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_device.h"
#include "core/collection.h"
#include "core/player_record.h"

namespace varno {

// Stream type 101: active byte, the same 196-byte text area as PlayerRecord, then 324
// bytes of weekly data in the old layout, kept as read.
class LegacyPlayerRecord final : public Streamable {
public:
    static constexpr std::size_t OldWeeksSize = 324;
    static constexpr std::size_t StoredSize = 1 + PlayerRecord::TextAreaSize + OldWeeksSize;

    std::uint16_t typeId() const override { return type_id::LegacyPlayerRecord; }
    // The program never writes this type; tests use it to build old files.
    void writeFields(ObjectStream& out) const override;
    void readFields(ObjectStream& in) override;

    std::uint8_t activeByte() const { return active_; }
    std::string text(PlayerRecord::Field field) const {
        return PlayerRecord::fieldText(text_, field);
    }
    std::string poolName() const { return text(PlayerRecord::PoolName); }
    std::string_view poolNameView() const {
        return PlayerRecord::fieldView(text_, PlayerRecord::PoolName);
    }

    // For building test files.
    void setActiveByte(std::uint8_t value) { active_ = value; }
    void setTextArea(const PlayerRecord::TextArea& area) { text_ = area; }
    std::array<std::uint8_t, OldWeeksSize>& oldWeeks() { return oldWeeks_; }

private:
    std::uint8_t active_ = 0;
    PlayerRecord::TextArea text_{};
    std::array<std::uint8_t, OldWeeksSize> oldWeeks_{};
};

// Stream type 102: sorted by pool name like PlayerList.
class LegacyPlayerList final : public SortedCollection {
public:
    LegacyPlayerList(std::int16_t limit = 30, std::int16_t delta = 30)
        : SortedCollection(limit, delta, false) {}
    std::uint16_t typeId() const override { return type_id::LegacyPlayerList; }
    std::string_view keyOf(const Streamable& item) const override;
};

// The records of an obsolete players file, read as one tagged object from byte 0, in
// stored order; slots that hold no LegacyPlayerRecord are skipped. Nothing unless the
// file holds a whole LegacyPlayerList there (its type id, header and every stored item
// read without running short or meeting an unknown type): that is what tells the
// obsolete form from a damaged file.
std::optional<std::vector<std::unique_ptr<LegacyPlayerRecord>>>
readLegacyPlayers(ByteDevice& device);

// The current-format list made from old records: pool name, active flag and the four
// identity texts carry over, every week starts afresh; a repeated pool name is dropped.
std::unique_ptr<PlayerList>
convertLegacyPlayers(const std::vector<std::unique_ptr<LegacyPlayerRecord>>& records);

} // namespace varno
