// SPDX-License-Identifier: MIT
#include "core/picks_file.h"

#include <algorithm>

#include "core/atomic_file.h"
#include "core/format_text.h"

namespace varno {

namespace {

// The record's bytes besides the pool name's characters: type word, name length,
// reserved word, week, the league's picks, tiebreaker.
std::uint64_t fixedBytes(const League& league) {
    return 2 + 2 + 2 + 2 + std::uint64_t(league.slotsPerWeek) + 2;
}

// The league whose picks file has this type word.
const League* leagueOfPicksType(std::uint16_t type) {
    for (const League* league : knownLeagues())
        if (league->files.picksType == type)
            return league;
    return nullptr;
}

// Used for both writing and reading, so that whatever is written can be read back.
bool storableName(std::string_view name) {
    return !name.empty() && name.size() <= PicksPoolNameWidth &&
           name.find('\0') == std::string_view::npos;
}

std::optional<PicksFileRecord> decodePicksFile(ObjectStream& in) {
    const std::uint64_t start = in.position();
    const League* league = leagueOfPicksType(in.readUInt16());
    if (!league || in.status() != stream_status::Ok)
        return std::nullopt;
    PicksFileRecord record(*league);
    record.readFields(in);
    if (in.status() != stream_status::Ok)
        return std::nullopt;
    const std::uint64_t end = in.position();
    if (end < in.size())
        return std::nullopt;
    // What the record took beyond its fixed fields is the stored name's length; a zero
    // byte inside would have ended the name early in memory.
    const std::uint64_t storedName = end - start - fixedBytes(*league);
    if (storedName != record.poolName.size() || !storableName(record.poolName))
        return std::nullopt;
    return record;
}

} // namespace

void PicksFileRecord::writeFields(ObjectStream& out) const {
    out.writeString(std::string_view(poolName));
    out.writeInt16(reserved);
    out.writeInt16(week);
    out.writeBytes(picks.data(), std::size_t(league->slotsPerWeek));
    out.writeInt16(tiebreaker);
}

void PicksFileRecord::readFields(ObjectStream& in) {
    poolName = in.readString().value_or(std::string());
    reserved = in.readInt16();
    week = in.readInt16();
    in.readBytes(picks.data(), std::size_t(league->slotsPerWeek));
    tiebreaker = in.readInt16();
}

bool writePicksFile(ByteDevice& device, const PicksFileRecord& record) {
    if (!storableName(record.poolName))
        return false;
    ObjectStream out(device, TypeRegistry::mainProgram());
    out.writeObject(&record);
    // The record is small enough to sit in the buffer until now, so a write failure shows in the
    // status only after close.
    out.close();
    return out.status() == stream_status::Ok;
}

bool writePicksFile(const std::string& path, const PicksFileRecord& record) {
    // A record the device writer refuses leaves the file as it was, as any failed save.
    return saveFileAtomically(
        path, [&record](ByteDevice& device) { return writePicksFile(device, record); });
}

std::optional<PicksFileRecord> readPicksFile(ByteDevice& device) {
    ObjectStream in(device, TypeRegistry::mainProgram());
    return decodePicksFile(in);
}

PicksFileRead readPicksFile(const std::string& path) {
    ObjectStream in(path, OpenMode::Read, TypeRegistry::mainProgram());
    PicksFileRead read;
    // Taken before decoding, so that a damaged file is not mistaken for one that could not be
    // opened.
    read.openStatus = in.status();
    if (read.openStatus == stream_status::Ok)
        read.record = decodePicksFile(in);
    return read;
}

std::string picksFileName(std::string_view poolName, int week, std::string_view extension) {
    std::string name(poolName);
    // Longer names are not cut; they simply get no fill.
    if (name.size() < PicksPoolNameWidth)
        name.append(PicksPoolNameWidth - name.size(), PicksPoolNameFill);
    return name + formatText("W%02d.", week) + std::string(extension);
}

bool poolNameFitsFileName(std::string_view poolName) {
    if (poolName == "." || poolName == "..")
        return false;
    return std::none_of(poolName.begin(), poolName.end(), [](char c) {
        // Compared unsigned: where char is signed, a byte such as 0xE9 would be negative and pass
        // for a control character.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

} // namespace varno
