// SPDX-License-Identifier: MIT
#pragma once
// Every data and settings file is saved whole: the new contents go to a temporary file
// beside the file, are flushed to disk and then renamed over it. Where a rename would
// lose what the user set up around the file, the file is rewritten in place instead,
// never shorter and never half old. A save that fails anywhere on the way leaves the old
// file as it was.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/byte_device.h"

namespace varno {

// Why a save left a read-only file (isReadOnlyFile) as it was.
inline constexpr const char* ReadOnlyFileReason = "The file is read-only";
// Why a save failed when its content could not be made.
inline constexpr const char* NotWrittenReason = "The data could not be written";

// Runs `write` on a fresh temporary file and, when `write` returns true and every byte
// reached the disk, puts it in place of `path`: the result is true. Otherwise nothing
// changed and the result is false.
// - A symbolic link stays a link: the file it finally names is saved (a dangling link's
//   target is created), with the temporary in that file's folder.
// - The file keeps its owner, group and mode. When the owner cannot be kept, the file has
//   more than one hard link, or its folder takes no temporary file, the whole new content
//   is prepared in memory and written over the old bytes (see in_place_rewrite.h).
// - A read-only file (isReadOnlyFile) or a path that is not a regular file (a named pipe,
//   a device, a folder) is never replaced.
bool saveFileAtomically(const std::string& path, const std::function<bool(ByteDevice&)>& write);
// The same save; when it fails, `whyNot` says why in the system's words ("No space left
// on device", "Permission denied", "The file is read-only", "Is a named pipe", ...).
bool saveFileAtomically(const std::string& path, const std::function<bool(ByteDevice&)>& write,
                        std::string& whyNot);
// The same save of content already made.
bool saveFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                        std::string& whyNot);

// True when `path` names a file this program must leave as it is: none of its write bits
// is set, whoever runs the program (root included), or the system's access check for
// this process refuses writing it. A missing file is not read-only.
bool isReadOnlyFile(const std::string& path);

// Removes what saves of `files` killed on the way left behind: temporary files in each
// file's folder and, for a symbolic link, in its final target's folder, made on this host
// by a process that no longer runs. Temporaries of other hosts (a shared folder), of
// running processes and of this process are left alone. Returns how many were removed.
// Call it at start-up, once no other copy of the program can be saving these files.
std::size_t removeLeftoverTemporaries(const std::vector<std::string>& files);

} // namespace varno
