// SPDX-License-Identifier: MIT
#include "core/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/in_place_rewrite.h"
#include "core/save_target.h"

namespace varno {

namespace {

using Writer = std::function<bool(ByteDevice&)>;

// A new file beside the target that nobody else can have opened; -1 when the
// directory refuses it.
int createTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    std::string stem = temporaryNameStem(path, ::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(counter++);
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST && errno != EINTR)
            return -1;
    }
    return -1;
}

void syncDirectory(const std::string& path) {
    int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The file's owner, group and mode on the temporary; false when the system refuses
// (another user's file, a group this user is not in).
bool takeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0)
        return false;
    if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool runWriter(const Writer& write, ByteDevice& device) {
    try {
        return write(device);
    } catch (...) {
        return false;
    }
}

enum class Replacement { Done, Failed, InPlaceNeeded };

using Content = std::function<const std::vector<std::uint8_t>*()>;

Replacement replaceThroughTemporary(const std::string& target, const struct stat* old,
                                    const Content& content) {
    std::string tempPath;
    int fd = createTemporary(target, tempPath);
    if (fd < 0)
        return old ? Replacement::InPlaceNeeded : Replacement::Failed;
    if (old && !takeOverOwnerAndMode(fd, *old)) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return Replacement::InPlaceNeeded;
    }
    bool ok = false;
    {
        // The content goes to the disk in one write; a short write is a full disk.
        std::unique_ptr<ByteDevice> device = adoptFileDescriptor(fd);
        const std::vector<std::uint8_t>* bytes = content();
        ok = bytes && device->write(bytes->data(), bytes->size()) == bytes->size() &&
             !device->error() && device->flush();
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) == 0) {
        syncDirectory(target);
        return Replacement::Done;
    }
    ::unlink(tempPath.c_str());
    return Replacement::Failed;
}

// The checks every save makes, then the content put in place of the file; `make` gives
// nullptr when the content could not be made, and is asked once the temporary is there.
bool saveContentAtomically(const std::string& path, const Content& make, std::string& whyNot) {
    const std::vector<std::uint8_t>* made = nullptr;
    bool asked = false;
    const Content content = [&]() {
        if (!asked)
            made = make();
        asked = true;
        return made;
    };
    // The failing step's own error, read before anything else can change errno.
    const auto failed = [&whyNot](int error) {
        whyNot = error != 0 ? std::strerror(error) : NotWrittenReason;
        return false;
    };
    errno = 0;
    std::optional<std::string> target = finalLinkTarget(path);
    if (!target)
        return failed(errno != 0 ? errno : ELOOP);
    struct stat old {};
    bool exists = ::stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed(errno);
    // A pipe or a device renamed away would be lost; writing into it is no save either.
    if (exists && !S_ISREG(old.st_mode)) {
        whyNot = unreadableFileReason(*target).value_or("Is no regular file");
        return false;
    }
    // Renaming over a file needs only a writable folder; a read-only file must stay.
    if (exists && isReadOnlyFile(*target)) {
        whyNot = ReadOnlyFileReason;
        return false;
    }
    // Nothing is touched before the whole new content is known.
    const auto rewriteInPlace = [&]() {
        errno = 0;
        const std::vector<std::uint8_t>* bytes = content();
        return (bytes && rewriteFileInPlace(*target, *bytes)) || failed(errno);
    };
    // Every other name of the file would keep the old content.
    if (exists && old.st_nlink > 1)
        return rewriteInPlace();
    errno = 0;
    switch (replaceThroughTemporary(*target, exists ? &old : nullptr, content)) {
    case Replacement::Done:
        return true;
    case Replacement::Failed:
        return failed(errno);
    case Replacement::InPlaceNeeded:
        break;
    }
    return rewriteInPlace();
}

} // namespace

bool isReadOnlyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno != ENOENT;
    // Root passes the access check for any file; the owner's "read-only" must hold for it
    // as well.
    if ((st.st_mode & 0222) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

bool saveFileAtomically(const std::string& path, const Writer& write) {
    std::string whyNot;
    return saveFileAtomically(path, write, whyNot);
}

bool saveFileAtomically(const std::string& path, const Writer& write, std::string& whyNot) {
    // The writer's content is made in memory and goes to the disk in one write, not in the
    // writer's many small pieces.
    MemoryDevice content;
    return saveContentAtomically(
        path,
        [&]() -> const std::vector<std::uint8_t>* {
            return runWriter(write, content) ? &content.bytes() : nullptr;
        },
        whyNot);
}

bool saveFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                        std::string& whyNot) {
    return saveContentAtomically(
        path, [&]() -> const std::vector<std::uint8_t>* { return &bytes; }, whyNot);
}

} // namespace varno
