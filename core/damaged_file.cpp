// SPDX-License-Identifier: MIT
#include "core/damaged_file.h"

#include <filesystem>

#include "core/atomic_file.h"
#include "core/byte_device.h"
#include "core/save_target.h"
#include "core/user_port.h"
#include "core/windows_1252.h"

namespace varno {

namespace {

namespace fs = std::filesystem;

// Text without letters gives false, so an extension such as ".001" leads to upper-case copy names.
bool hasLowerCaseOnly(std::string_view text) {
    bool lower = false;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            return false;
        lower = lower || (c >= 'a' && c <= 'z');
    }
    return lower;
}

bool writeAll(ByteDevice& device, const std::vector<std::uint8_t>& bytes) {
    // FileDevice reports a full disk only through a short count and leaves error() false, so the
    // count has to be compared too.
    return device.write(bytes.data(), bytes.size()) == bytes.size() && !device.error();
}

} // namespace

std::vector<std::string> damagedCopyNames(const std::string& path) {
    const fs::path file(path);
    const std::string base = file.stem().string();
    const std::string extension = file.extension().string();
    // The extension decides the case, or the base name when there is none: "SEASON.DAT" leads to
    // SEASON.BAD, then SEASON.BA1 to SEASON.BA9, and "season.dat" to season.bad.
    const bool lower = hasLowerCaseOnly(extension.empty() ? base : extension);
    std::vector<std::string> names;
    names.push_back(lower ? ".bad" : ".BAD");
    for (char digit = '1'; digit <= '9'; ++digit)
        names.push_back(std::string(lower ? ".ba" : ".BA") + digit);
    // The copies lie in the damaged file's own directory.
    for (std::string& name : names)
        name = (file.parent_path() / (base + name)).string();
    return names;
}

// Walks the candidate names in order. A free name takes a new copy, a file that already holds the
// same bytes is reused, so finding the same damage again uses up no further name, and a file with
// other contents is passed over untouched.
std::optional<std::string> keepDamagedCopy(const std::string& path,
                                           const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    // A read that ended early holds no copy of the file as found.
    if (fs::file_size(path, error) != bytes.size() || error)
        return std::nullopt;
    for (const std::string& candidate : damagedCopyNames(path)) {
        // Links are not followed: one that points nowhere still counts as a name in use, and no
        // link is accepted below as an existing copy.
        const fs::file_status status = fs::symlink_status(candidate, error);
        const std::string name = fs::path(candidate).filename().string();
        if (status.type() == fs::file_type::not_found) {
            // A failed save ends the search; the later names are not tried.
            if (!saveFileAtomically(candidate,
                                    [&](ByteDevice& device) { return writeAll(device, bytes); }))
                return std::nullopt;
            return name;
        }
        // The damaged file may itself carry a copy's name: it is no copy of itself.
        if (fs::equivalent(candidate, path, error))
            continue;
        // A candidate that cannot be read yields no bytes and so never compares equal.
        if (fs::is_regular_file(status) && readWholeFile(candidate) == bytes)
            return name;
    }
    // All ten names are taken by something else.
    return std::nullopt;
}

std::string damageOpening(std::string_view name, int count, std::string_view items) {
    return std::string(name) + " is damaged: " + std::to_string(count) + " " + std::string(items) +
           " could be read.";
}

// On a first finding, found() sets noCopy from the same missing copy, so this text and the answer
// of maySaveOver agree.
std::string damagedFileText(std::string_view opening, const std::optional<std::string>& copyName) {
    std::string text = std::string(opening) + " ";
    if (copyName)
        return text + "A copy of the file as found is kept as " + pathText(*copyName) + ".";
    return text + "No copy of it could be kept, so it will not be saved over.";
}

std::string damagedFileText(std::string_view name, int count, std::string_view items,
                            const std::optional<std::string>& copyName) {
    return damagedFileText(damageOpening(name, count, items), copyName);
}

void DamagedFiles::found(const std::string& path, const std::vector<std::uint8_t>& bytes, int count,
                         std::string_view items) {
    found(path, bytes, damageOpening(pathText(fs::path(path).filename().string()), count, items));
}

// Records the damage without showing anything; tell() does that later, while maySaveOver heeds the
// record at once. Both sides look files up by canonicalPath, so the key must be built the same way
// in each.
void DamagedFiles::found(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string_view opening) {
    const std::string key = canonicalPath(path);
    auto known = files_.find(key);
    // Once a copy has failed, noCopy stays set: no later call tries again or clears it.
    if (known != files_.end() && known->second.noCopy)
        return;
    std::optional<std::string> copy = keepDamagedCopy(path, bytes);
    if (known != files_.end()) {
        // Told once already; damage found again must still never be saved over uncopied.
        known->second.noCopy = !copy;
        return;
    }
    Notice notice;
    notice.text = damagedFileText(opening, copy);
    notice.noCopy = !copy;
    files_.emplace(key, std::move(notice));
}

void DamagedFiles::tell(UserPort& port) {
    for (auto& [key, notice] : files_) {
        if (notice.told)
            continue;
        // Marked before the message is shown, so a tell() reached while say is still running skips
        // this notice.
        notice.told = true;
        port.say(notice.text, MessageIcon::Exclamation);
    }
}

bool DamagedFiles::maySaveOver(const std::string& path) const {
    auto known = files_.find(canonicalPath(path));
    // A path without a record may be saved over; whether the user has been told plays no part.
    return known == files_.end() || !known->second.noCopy;
}

} // namespace varno
