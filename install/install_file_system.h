// SPDX-License-Identifier: MIT
#pragma once
// What the installer asks of the file system. Every copy is written beside its target and
// renamed over it only once complete, so an interrupted installation never leaves half a
// program, and a failed copy leaves the file it would have replaced as it was.
#include <memory>
#include <string>

#include "install/byte_stream.h"

namespace varno::install {

// A new file beside its target, holding what is written to it until `commit` renames it
// over the target. Dropped before that, it is removed.
class PendingFile : public ByteSink {
public:
    virtual const std::string& path() const = 0;
    // Synced to disk and renamed over the target; false when that fails.
    virtual bool commit() = 0;
};

class InstallFileSystem {
public:
    virtual ~InstallFileSystem() = default;
    // 0 when `path` is a folder, else the search's error code (install/error_codes.h).
    virtual int searchDirectory(const std::string& path) = 0;
    // Makes the folder and any missing folders above it: 0 or the creation's error code.
    virtual int makeDirectory(const std::string& path) = 0;
    // Whether anything by that name is there (a dangling link counts).
    virtual bool fileExists(const std::string& path) = 0;
    // A regular file for reading, or null.
    virtual std::unique_ptr<ByteSource> openForReading(const std::string& path) = 0;
    // The file that will replace `target`, with the permissions of `permissionsOf` (a
    // program stays a program), or null when it cannot be made.
    virtual std::unique_ptr<PendingFile> createBeside(const std::string& target,
                                                      const std::string& permissionsOf) = 0;
    // Whether both files hold the same bytes.
    virtual bool sameContents(const std::string& a, const std::string& b) = 0;
    // A copy of `path` as `copyPath`, replacing what was there.
    virtual bool keepCopy(const std::string& path, const std::string& copyPath) = 0;
};

// The real file system.
std::unique_ptr<InstallFileSystem> makeSystemFileSystem();

} // namespace varno::install
