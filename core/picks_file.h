// SPDX-License-Identifier: MIT
#pragma once
// A picks file: one player's picks for one week, made with the companion program and
// read in by the main program. It holds one tagged record and no signature: the type word,
// the pool name as a counted string of 1 to 5 characters, a reserved word, the week, one
// pick byte per game slot of the league and the tiebreaker guess. The type word says the
// league: 1001 with 15 picks in 1995 (25 bytes plus the name's), 1011 with 16 in the NFL
// league (26 plus the name's).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_device.h"
#include "core/league.h"
#include "core/object_stream.h"
#include "core/teams.h"

namespace varno {

// The 1995 league's picks: one per game slot.
inline constexpr std::size_t PicksFileSlots = 15;
// A pool name has at most five characters; in a file name it is filled up to five.
inline constexpr std::size_t PicksPoolNameWidth = 5;
inline constexpr char PicksPoolNameFill = '_';
// The companion names its files in small letters, the main program looks them up in
// capitals; the two are matched ignoring case.
inline constexpr std::string_view CompanionPicksExtension = "vtd";
inline constexpr std::string_view MainPicksExtension = "VTD";

struct PicksFileRecord final : Streamable {
    PicksFileRecord() = default;
    explicit PicksFileRecord(const League& of) : league(&of) {}

    // 1001 in 1995, 1011 in the NFL league: the league's picks type.
    std::uint16_t typeId() const override { return league->files.picksType; }
    // The fields in file order, one write each; the league's slots of picks.
    void writeFields(ObjectStream& out) const override;
    void readFields(ObjectStream& in) override;

    // The league the record is of, which its type word says in the file.
    const League* league = &league1995();
    std::string poolName;      // written in capitals by the companion
    std::int16_t reserved = 0; // written 0, kept as read
    std::int16_t week = 0;     // 1..the league's weeks offered
    // Slot k is the pick for game k of the week in the companion's game order: a team of
    // the league, or 0 for no pick; slots after the week's last game, and those past the
    // league's slots, are 0.
    std::array<TeamId, MaxSlotsPerWeek> picks{};
    std::int16_t tiebreaker = 0; // the companion lets no negative guess through
};

// The record as a picks file, from the device's position. False when a byte failed; a
// record no reader would take (a pool name empty, longer than five characters or
// holding a zero byte) is refused before anything is written.
bool writePicksFile(ByteDevice& device, const PicksFileRecord& record);
// The same into a file, saved whole (saveFileAtomically): false leaves the file as it was.
bool writePicksFile(const std::string& path, const PicksFileRecord& record);

// The record from the device's position to its end, of the league its type word names
// (`league` says which). Nothing when it does not decode: a type word that is no league's
// picks type, fewer bytes than the fields take, a pool name of no or of more than five
// characters (or holding a zero byte), or bytes after the record.
std::optional<PicksFileRecord> readPicksFile(ByteDevice& device);

struct PicksFileRead {
    // The stream's status after opening the file: 0, or -2 (stream_status::OpenFailed)
    // when it cannot be opened for reading.
    int openStatus = stream_status::Ok;
    // Nothing when the file could not be opened or does not decode.
    std::optional<PicksFileRecord> record;
};
PicksFileRead readPicksFile(const std::string& path);

// "%sW%02d.<extension>" with the pool name filled up on the right with '_' to five
// characters: BOB, week 3, "vtd" gives BOB__W03.vtd.
std::string picksFileName(std::string_view poolName, int week, std::string_view extension);

// Whether a pool name may become part of a file name in a folder: not when it holds a
// path separator ('/' or '\') or a control character, nor when it is "." or "..", so
// that a picks file is never looked for or written outside its folder.
bool poolNameFitsFileName(std::string_view poolName);
// What a program says when it refuses such a name.
inline constexpr const char* UnsafePoolNameText =
    "A pool name cannot hold / or \\ or control characters, and cannot be . or ..";

} // namespace varno
