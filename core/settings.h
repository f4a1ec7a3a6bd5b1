#pragma once
// VARNOW.INI: an ordinary sectioned settings file, and the pool settings kept in it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/colors.h"

namespace varno {

inline constexpr const char* SettingsFileName = "VARNOW.INI";

// The settings the main program keeps between runs (defaults as with no file at all).
struct PoolConfig {
    ProgramColors colors;
    bool pointSpreadOn = false; // on only when PointSpreadOn is exactly 1
    int spreadMethod = 1;       // PointSpread/Config, the SpreadMethod 0..3
    std::string year = "199X";
    int currentWeek = 1;
};

// Reads and writes one settings file. Sections and keys match without regard to case;
// a write keeps every other section, key, comment and the line order, and replaces the
// file atomically. Missing file or key: the default, nothing reported.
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

private:
    std::string path_;
};

} // namespace varno
