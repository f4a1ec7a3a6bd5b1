// SPDX-License-Identifier: MIT
#pragma once
// Looking files up in a folder by name without regard to case: the companion program
// and the main program spell the same picks file's extension differently, and a file
// copied from another system may have changed case on the way.
//
// The names sought are the programs' Windows-1252 text; the folder spells names in the
// file system's UTF-8. Older versions wrote a name's accented letters as single
// Windows-1252 bytes, and such a file is still found under its text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varno {

// The names of the folder's entries that are no folder and that `wanted` accepts, sorted
// by name. Nothing when the folder cannot be listed.
std::vector<std::string> fileNamesIn(const std::string& folder,
                                     const std::function<bool(std::string_view)>& wanted);

// The name a file of this Windows-1252 text is given in a folder: its UTF-8 spelling.
std::string fileNameOf(std::string_view text);
// The texts a folder's name can stand for: its UTF-8 reading when every character has a
// Windows-1252 byte, and its bytes taken as they are, as older versions wrote them (one
// text when the two agree, as for a name of plain ASCII).
std::vector<std::string> textsOfFileName(std::string_view onDisk);

// The text a folder's name stands for that equals `text` ignoring case (equalIgnoringCase
// on each of textsOfFileName), so that josé, JOSÉ and a JOSÉ written the old way all
// match; nothing when none does.
std::optional<std::string> matchingText(std::string_view onDisk, std::string_view text);
bool namesTextIgnoringCase(std::string_view onDisk, std::string_view text);

// Of a folder's names, sorted, the one standing for `text` ignoring case: its exact
// UTF-8 spelling first, then its exact old spelling, then the first in sorted order.
// Nothing when there is none.
std::optional<std::string> pickNameIgnoringCase(const std::vector<std::string>& names,
                                                std::string_view text);
// The name, as the folder spells it, of the entry standing for `text` ignoring case
// (pickNameIgnoringCase over the folder's names).
std::optional<std::string> findFileIgnoringCase(const std::string& folder, std::string_view text);
// The path of the entry `name` of `folder` ("" is the working directory), put together
// as text: what `folder / name` gives for a name without a slash.
std::string pathInFolder(const std::string& folder, std::string_view name);

// True when the folder holds an entry of this path, whatever it is (a dangling link too).
bool entryIsThere(const std::string& path);

// A folder's entries listed once for many lookups (AutoRead, player after player). It is
// listed again when the folder's modification time has moved since (an entry was added,
// removed or renamed), when the entry found is no longer there, and before a name is
// said not to be there, so a lookup answers as a fresh listing would.
class FolderListing {
public:
    explicit FolderListing(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    // As findFileIgnoringCase.
    std::optional<std::string> findIgnoringCase(std::string_view text);
    // The same lookup, the name found handed to `open` (the entry's path), which says
    // whether the entry was there. A name from a listing older than this lookup that
    // `open` finds gone has the folder listed again and the lookup done again; so a
    // caller that opens the entry anyway pays for no check of its own that it is there.
    std::optional<std::string>
    findIgnoringCase(std::string_view text,
                     const std::function<bool(const std::string& path)>& open);

private:
    void list();
    std::optional<std::string> match(std::string_view text) const;

    std::string folder_;
    std::vector<std::string> names_;
    // The positions in names_ (as listed, unsorted) of the names sharing each asciiKey.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey_;
    bool listed_ = false;
    std::int64_t listedAt_ = 0; // the folder's modification time then, in its clock's ticks
};

} // namespace varno
