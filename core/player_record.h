// SPDX-License-Identifier: MIT
#pragma once
// A pool player (stream type 1003) and the sorted list of players (type 1002).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/collection.h"
#include "core/league.h"
#include "core/teams.h"

namespace varno {

inline constexpr const char* ConsensusPoolName = "CONS";
inline constexpr const char* ConsensusFullName = "Consensus";

// One week of a player's data: the league's slots of picks (15 in 1995), then the
// tiebreaker and the count of correct picks; 19 bytes on the stream in 1995, 20 in the NFL.
struct WeekPicks {
    static constexpr std::size_t storedSize(int slots) { return std::size_t(slots) + 4; }
    // Slot 0.. of the league's slots; 0 = no pick. Slots past the league's stay 0.
    std::array<TeamId, MaxSlotsPerWeek> picks{};
    std::int16_t tiebreaker = -1; // guessed Monday-night total; -1 = none
    std::int16_t correct = 0;     // correct picks as last scored
    bool operator==(const WeekPicks&) const = default;

    // The stored bytes: `slots` picks, then tiebreaker and correct, little-endian.
    void encode(std::uint8_t* out, int slots) const;
    static WeekPicks decode(const std::uint8_t* in, int slots);
};

// Stream type 1003 in 1995, 1013 in the NFL league (16 picks a week).
class PlayerRecord final : public Streamable {
public:
    // Text fields within the 196-byte text area: offset and width.
    struct Field {
        std::size_t offset;
        std::size_t width;
    };
    static constexpr Field FullName{0, 80};
    static constexpr Field Address{80, 80};
    static constexpr Field Phone{160, 15};
    static constexpr Field Fax{175, 15};
    static constexpr Field PoolName{190, 6};
    static constexpr std::size_t TextAreaSize = 196;
    static constexpr int Weeks = WeeksInFile;
    static constexpr std::size_t weeksAreaSize(const League& league) {
        return Weeks * WeekPicks::storedSize(league.slotsPerWeek);
    }
    // Bytes after the type id: active byte, text area, weeks (539 in 1995, 557 in the NFL).
    static constexpr std::size_t storedSize(const League& league) {
        return 1 + TextAreaSize + weeksAreaSize(league);
    }
    using TextArea = std::array<std::uint8_t, TextAreaSize>;

    // All text zero, every week with no picks, tiebreaker -1, correct 0.
    PlayerRecord() = default;
    explicit PlayerRecord(const League& league) : league_(&league) {}
    PlayerRecord(std::string_view poolName, bool active, const League& league = league1995());

    std::uint16_t typeId() const override { return league_->files.playerType; }
    void writeFields(ObjectStream& out) const override; // 1 + 196 + 18 weeks
    void readFields(ObjectStream& in) override;
    const League& league() const { return *league_; }

    bool active() const { return active_ != 0; }
    std::uint8_t activeByte() const { return active_; }
    void setActive(bool active) { active_ = active ? 1 : 0; }

    // Texts end at their terminator or at the end of the field, never past it.
    std::string text(Field field) const { return fieldText(text_, field); }
    // Non-empty: copies text (cut to width - 1) and terminator, leaving the bytes after
    // it alone. Empty: zero-fills the whole field.
    void setText(Field field, std::string_view value);

    std::string fullName() const { return text(FullName); }
    std::string address() const { return text(Address); }
    std::string phone() const { return text(Phone); }
    std::string fax() const { return text(Fax); }
    std::string poolName() const { return text(PoolName); }
    std::string_view poolNameView() const { return fieldView(text_, PoolName); }
    void setIdentity(std::string_view fullName, std::string_view address, std::string_view phone,
                     std::string_view fax);
    void setPoolName(std::string_view name) { setText(PoolName, name); }
    bool isConsensus() const { return poolName() == ConsensusPoolName; }

    // Week w = 1..18.
    WeekPicks& week(int w) { return weeks_[w - 1]; }
    const WeekPicks& week(int w) const { return weeks_[w - 1]; }
    std::int16_t tiebreaker(int w) const { return weeks_[w - 1].tiebreaker; }

    const TextArea& textArea() const { return text_; }

    // The text of one field of a text area: up to its first zero byte, or the whole
    // field when it holds none.
    static std::string fieldText(const TextArea& area, Field field);
    // The same as a view into the area.
    static std::string_view fieldView(const TextArea& area, Field field);

private:
    std::uint8_t active_ = 0;
    TextArea text_{};
    std::array<WeekPicks, Weeks> weeks_{};
    const League* league_ = &league1995();
};

// The pseudo-player whose picks are the majority picks: "CONS", "Consensus", active.
std::unique_ptr<PlayerRecord> makeConsensusPlayer(const League& league = league1995());

// Sorted by pool name, byte-wise and case-sensitive; duplicates flag 0.
class PlayerList final : public SortedCollection {
public:
    PlayerList(std::int16_t limit = 30, std::int16_t delta = 30)
        : SortedCollection(limit, delta, false) {}

    std::uint16_t typeId() const override { return type_id::PlayerList; }
    std::string_view keyOf(const Streamable& item) const override;

    // For lists built by insert, which hold PlayerRecords only. A list read straight
    // from a stream may hold anything (or nothing) in a slot: use record() on those.
    PlayerRecord& player(std::size_t index) { return static_cast<PlayerRecord&>(*at(index)); }
    const PlayerRecord& player(std::size_t index) const {
        return static_cast<const PlayerRecord&>(*at(index));
    }
    // The record in a slot, nullptr when the slot holds no PlayerRecord.
    PlayerRecord* record(std::size_t index) const;
    // nullptr when no record has this pool name.
    PlayerRecord* find(std::string_view poolName);
    const PlayerRecord* find(std::string_view poolName) const;
    // Players shown to the user: the count without the consensus player.
    int ActivePlayerCount() const;
};

} // namespace varno
