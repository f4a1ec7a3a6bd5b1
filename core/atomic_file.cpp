#include "core/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varno {

namespace {

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file beside the target that nobody else can have opened; -1 when the
// directory refuses it.
int createTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    std::string stem =
        directoryOf(path) + "/." + baseNameOf(path) + ".tmp-" + std::to_string(::getpid()) + "-";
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

} // namespace

bool saveFileAtomically(const std::string& path, const std::function<bool(ByteDevice&)>& write) {
    // Renaming over a file needs only a writable folder; a file its owner made
    // read-only must stay as it is, as it would for a save that rewrote it in place.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return false;
    std::string tempPath;
    int fd = createTemporary(path, tempPath);
    if (fd < 0)
        return false;
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    bool ok = false;
    {
        std::unique_ptr<ByteDevice> device = adoptFileDescriptor(fd);
        try {
            ok = write(*device);
        } catch (...) {
            ok = false;
        }
        ok = ok && !device->error() && device->flush();
    }
    if (ok && ::rename(tempPath.c_str(), path.c_str()) == 0) {
        syncDirectory(path);
        return true;
    }
    ::unlink(tempPath.c_str());
    return false;
}

} // namespace varno
