// SPDX-License-Identifier: MIT
#pragma once
// VARNOW.INI: an ordinary sectioned settings file, and the pool settings kept in it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/colors.h"

namespace varno {

inline constexpr const char* SettingsFileName = "VARNOW.INI";

// The settings the main program keeps between runs (defaults as with no file at all).
// The week is not among them: Pool::CurrentWeek holds it.
struct PoolConfig {
    ProgramColors colors;
    bool pointSpreadOn = false; // on only when PointSpreadOn is exactly 1
    int spreadMethod = 1;       // PointSpread/Config, the SpreadMethod 0..3
    std::string year = "199X";
};

// The text of a settings file in memory. Lines are "[section]" headers, "key=value"
// entries (spaces around both trimmed, one pair of enclosing quotes taken off the
// value) and anything else, which is kept as it is; ';' starts a comment line.
// Section and key names match without regard to case; the first match counts.
class SettingsText {
public:
    SettingsText() = default;
    explicit SettingsText(std::string bytes) : bytes_(std::move(bytes)) {}

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's line, or adds the key at the end of its section, or adds the
    // section at the end; every other line stays as it was. The value ends at a line
    // break, which could not be read back.
    void set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The integer of a value: leading decimal digits after an optional sign; a missing
// value or one without leading digits gives the default. Out of range saturates.
int settingsInteger(const std::optional<std::string>& value, int defaultValue);

struct SettingsEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Reads and writes one settings file. Sections and keys match without regard to case;
// a write keeps every other section, key, comment and the line order, and replaces the
// file atomically. Missing file or key: the default, nothing reported. A file that
// cannot be read or is no regular file (a named pipe, a device) reads as missing and is
// never written.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Leading decimal digits (an optional sign first); none gives the default.
    int readInt(std::string_view section, std::string_view key, int defaultValue) const;
    // Cut to maxLength characters.
    std::string readText(std::string_view section, std::string_view key,
                         std::string_view defaultValue, std::size_t maxLength) const;
    // Creates the file or updates it in place; false when it cannot be written.
    bool writeText(std::string_view section, std::string_view key, std::string_view value);
    bool writeInt(std::string_view section, std::string_view key, int value);
    // Several keys in one replacement of the file, in the order given.
    bool write(const std::vector<SettingsEntry>& entries);

    // The file's text; empty when it is missing or cannot be read.
    SettingsText load() const;

private:
    std::string path_;
};

} // namespace varno
