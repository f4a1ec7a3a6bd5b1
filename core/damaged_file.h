// SPDX-License-Identifier: MIT
#pragma once
// A data file found damaged on loading: what precedes the damage is all a save could
// write back, so the file as found is copied beside itself before anything is saved
// over it, and the user is told once per file in a session.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

class UserPort;

// Why a save left alone a damaged file of which no copy could be kept.
inline constexpr const char* DamagedNotCopiedReason =
    "It is damaged and no copy of it could be kept";

// Where the copy of a damaged file goes, in the order tried: "<base>.BAD" beside it,
// then "<base>.BA1" to "<base>.BA9". The letters follow the file's own case: a file
// named in lower case gets "<base>.bad".
std::vector<std::string> damagedCopyNames(const std::string& path);

// Keeps `bytes`, read from the file at `path`, as a copy beside it: in the first of
// damagedCopyNames that does not exist yet, or one that already holds these very bytes
// (an earlier load of the same damage); a name holding other bytes may hold the only
// whole copy of earlier damage and is passed over. The copy's name without its folder,
// or nothing when no copy could be written or `bytes` are not all of the file.
std::optional<std::string> keepDamagedCopy(const std::string& path,
                                           const std::vector<std::uint8_t>& bytes);

// "<name> is damaged: N <items> could be read."
std::string damageOpening(std::string_view name, int count, std::string_view items);
// What was found, then the copy named, or that none could be kept.
std::string damagedFileText(std::string_view opening, const std::optional<std::string>& copyName);
// damageOpening, then the copy.
std::string damagedFileText(std::string_view name, int count, std::string_view items,
                            const std::optional<std::string>& copyName);

// The damaged files of this session, by file (a link and its target are one file).
class DamagedFiles {
public:
    // A read of the file at `path` (its whole content `bytes`) found damage after
    // `count` `items` ("players", "games"). Keeps the copy at once; the notice waits
    // for tell(). When no copy can be kept the file is never saved over again in this
    // session.
    void found(const std::string& path, const std::vector<std::uint8_t>& bytes, int count,
               std::string_view items);
    // The same, the notice opening with `opening` (what was found, in whole sentences)
    // instead of the count.
    void found(const std::string& path, const std::vector<std::uint8_t>& bytes,
               std::string_view opening);
    // Says what found() noted and was not said yet: one warning per file and session,
    // whichever load finds the damage first.
    void tell(UserPort& port);
    // False for a damaged file of which no copy could be kept.
    bool maySaveOver(const std::string& path) const;

private:
    struct Notice {
        std::string text;
        bool told = false;
        bool noCopy = false;
    };
    std::map<std::string, Notice> files_;
};

} // namespace varno
