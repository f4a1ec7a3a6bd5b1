// SPDX-License-Identifier: MIT
#include "core/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/text_case.h"
#include "core/windows_1252.h"

namespace varno {

namespace fs = std::filesystem;

namespace {

// fileNamesIn before the names are sorted.
std::vector<std::string> unsortedFileNamesIn(const std::string& folder,
                                             const std::function<bool(std::string_view)>& wanted) {
    std::vector<std::string> names;
    // The system's own listing: its entries tell their type, so only a link (or an entry
    // of a file system that does not say) costs a look at what it names. A folder that
    // stops being readable midway ends the list.
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return names;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // A folder carrying a file's name is no file, nor is a link to one; anything
        // else that is there (a file, a link, a pipe) is found, and its reader says
        // whether it can be read.
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            isFolder = ::fstatat(folderFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (!isFolder && wanted(name))
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

} // namespace

std::vector<std::string> fileNamesIn(const std::string& folder,
                                     const std::function<bool(std::string_view)>& wanted) {
    std::vector<std::string> names = unsortedFileNamesIn(folder, wanted);
    std::sort(names.begin(), names.end());
    return names;
}

std::string fileNameOf(std::string_view text) {
    return utf8From1252(text);
}

std::vector<std::string> textsOfFileName(std::string_view onDisk) {
    std::vector<std::string> texts;
    if (std::optional<std::string> read = text1252FromUtf8(onDisk, Unmapped::Refuse))
        texts.push_back(std::move(*read));
    if (texts.empty() || texts.front() != onDisk)
        texts.emplace_back(onDisk);
    return texts;
}

std::optional<std::string> matchingText(std::string_view onDisk, std::string_view text) {
    for (std::string& read : textsOfFileName(onDisk))
        if (equalIgnoringCase(read, text))
            return std::move(read);
    return std::nullopt;
}

bool namesTextIgnoringCase(std::string_view onDisk, std::string_view text) {
    return matchingText(onDisk, text).has_value();
}

std::optional<std::string> pickNameIgnoringCase(const std::vector<std::string>& names,
                                                std::string_view text) {
    for (const std::string& exact : {fileNameOf(text), std::string(text)})
        if (std::find(names.begin(), names.end(), exact) != names.end())
            return exact;
    const auto found = std::find_if(names.begin(), names.end(), [text](const std::string& name) {
        return namesTextIgnoringCase(name, text);
    });
    if (found == names.end())
        return std::nullopt;
    return *found;
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, std::string_view text) {
    return pickNameIgnoringCase(
        fileNamesIn(folder,
                    [text](std::string_view name) { return namesTextIgnoringCase(name, text); }),
        text);
}

std::string pathInFolder(const std::string& folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

namespace {

// What names equal ignoring case have in common however their other letters are
// encoded (one byte or two): their ASCII bytes, letters in capitals; the bytes above 127
// are left out. A lookup compares only the names that share its key.
std::string asciiKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            key += byte >= 'a' && byte <= 'z' ? char(byte - ('a' - 'A')) : c;
    }
    return key;
}

// Nothing when the folder cannot be looked at.
std::optional<std::int64_t> modificationTime(const std::string& folder) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(folder, error);
    if (error)
        return std::nullopt;
    return std::int64_t(time.time_since_epoch().count());
}

} // namespace

void FolderListing::list() {
    const std::optional<std::int64_t> before = modificationTime(folder_);
    // Unsorted: only the few names a lookup compares are put in order.
    names_ = unsortedFileNamesIn(folder_, [](std::string_view) { return true; });
    byKey_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i)
        byKey_[asciiKey(names_[i])].push_back(i);
    // A folder that cannot be looked at is listed at every lookup.
    listed_ = before.has_value();
    listedAt_ = before.value_or(0);
}

bool entryIsThere(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<std::string> FolderListing::findIgnoringCase(std::string_view text) {
    return findIgnoringCase(text, entryIsThere);
}

std::optional<std::string>
FolderListing::findIgnoringCase(std::string_view text,
                                const std::function<bool(const std::string& path)>& open) {
    const bool fresh = !listed_ || modificationTime(folder_) != listedAt_;
    if (fresh)
        list();
    std::optional<std::string> found = match(text);
    if (found && open(pathInFolder(folder_, *found)))
        return found;
    if (fresh)
        return found;
    // The modification time moves in steps of the system's clock: a change made within
    // the same step as the listing leaves it as it was. So the listing must show the
    // file and the file must still be there.
    list();
    found = match(text);
    if (found)
        open(pathInFolder(folder_, *found));
    return found;
}

std::optional<std::string> FolderListing::match(std::string_view text) const {
    const auto sharing = byKey_.find(asciiKey(text));
    if (sharing == byKey_.end())
        return std::nullopt;
    std::vector<std::string> candidates;
    for (const std::size_t i : sharing->second)
        candidates.push_back(names_[i]);
    std::sort(candidates.begin(), candidates.end());
    return pickNameIgnoringCase(candidates, text);
}

} // namespace varno
