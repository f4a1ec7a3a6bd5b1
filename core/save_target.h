// SPDX-License-Identifier: MIT
#pragma once
// Where a save writes: the file a chain of symbolic links finally names, and the names
// of the temporary files a save makes beside it.
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace varno {

// The folder part of a path ("." for a bare name) and the last component.
std::string directoryOf(const std::string& path);
std::string baseNameOf(const std::string& path);

// `path` as an absolute path with its links and its "." and ".." resolved as far as it
// exists: one name for a file however it is reached.
std::string canonicalPath(const std::string& path);

// The path a chain of symbolic links starting at `path` ends at; a relative link is
// taken from the folder of the link. `path` itself when it is no link, the final name
// when the last link is dangling (a save then creates it), nothing when the chain loops
// or a link cannot be read.
std::optional<std::string> finalLinkTarget(const std::string& path);

// This host's name as temporary names carry it: only letters, digits, '_' and '-';
// empty when the system does not tell it.
const std::string& thisHostTag();

// "<folder>/.<name>.tmp-<host>-<pid>-": a save by process `pid` appends a counter.
std::string temporaryNameStem(const std::string& path, pid_t pid);

struct TemporaryOwner {
    std::string host;
    pid_t pid = 0;
};

// Who made `entry`, when it is a temporary name of a save of the file called `baseName`.
std::optional<TemporaryOwner> temporaryOwner(std::string_view entry, std::string_view baseName);

} // namespace varno
