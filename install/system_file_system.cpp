// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "install/error_codes.h"
#include "install/install_file_system.h"

namespace varno::install {

namespace {

// Owns one descriptor, with -1 for none. Copying is deleted so that two objects cannot close the
// same number; ownership moves on only through release().
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // True also when nothing was open. fd_ is cleared even after a failed close, so that a later
    // call or the destructor cannot close a number the system has since given to another file.
    bool close() {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

class SourceFile : public ByteSource {
public:
    explicit SourceFile(int fd) : fd_(fd) {}
    std::ptrdiff_t read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_.get(), buffer, size);
            if (got >= 0 || errno != EINTR)
                return got < 0 ? -1 : got;
        }
    }

private:
    FileDescriptor fd_;
};

bool writeAll(int fd, const char* data, std::size_t size) {
    // write may take only a part: if 5000 of 8192 bytes go out, the next round starts 5000 further
    // on with 3192 left. A result of 0 counts as failure, so the loop cannot spin.
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Data goes to a temporary path, and the target changes only by the rename in commit(). Destroying
// the object without a successful commit removes the temporary, so callers can give up by simply
// returning.
class SystemPendingFile : public PendingFile {
public:
    SystemPendingFile(int fd, std::string path, std::string target)
        : fd_(fd), path_(std::move(path)), target_(std::move(target)) {}
    ~SystemPendingFile() override {
        if (!committed_) {
            fd_.close();
            ::unlink(path_.c_str());
        }
    }
    bool write(const char* data, std::size_t size) override {
        return writeAll(fd_.get(), data, size);
    }
    const std::string& path() const override { return path_; }
    bool commit() override {
        // The order matters: the data is synced and close has reported no late error before the
        // name moves, so the target names either the old file or the whole new one. A failure
        // leaves committed_ false for the destructor to remove the temporary.
        if (::fsync(fd_.get()) != 0 || !fd_.close() ||
            ::rename(path_.c_str(), target_.c_str()) != 0)
            return false;
        committed_ = true;
        // The rename itself reaches the disk with its folder.
        const FileDescriptor folder(::open(parentOf(target_).c_str(), O_RDONLY | O_DIRECTORY));
        // After the rename the new file is in place, so a folder that cannot be opened or synced
        // does not turn the result into a failure.
        if (folder.get() >= 0)
            ::fsync(folder.get());
        return true;
    }

private:
    FileDescriptor fd_;
    std::string path_;
    std::string target_;
    bool committed_ = false;
};

class SystemFileSystem : public InstallFileSystem {
public:
    int searchDirectory(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return searchErrorCode(errno);
        // stat follows links, so a link to a folder counts as found. A plain file gets the same
        // code as a missing path.
        return S_ISDIR(info.st_mode) ? Found : ErrorPathNotFound;
    }

    int makeDirectory(const std::string& path) override {
        // Each missing folder from the top down; the first refusal says why.
        for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
            // For /a/b/c the parts are /a, /a/b and /a/b/c. The search starts at 1 to pass the
            // leading slash, and npos as the end takes the whole path.
            const std::string part = path.substr(0, end);
            if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0) {
                // Kept because stat may overwrite errno. EEXIST is no refusal when a folder stands
                // there; for a plain file it is returned as the creation error.
                const int error = errno;
                struct stat info {};
                if (error != EEXIST || ::stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                    return creationErrorCode(error);
            }
            if (end == std::string::npos)
                return Found;
        }
    }

    bool fileExists(const std::string& path) override {
        struct stat info {};
        // lstat does not follow links, so a link whose goal is gone still counts as there.
        return ::lstat(path.c_str(), &info) == 0;
    }

    std::unique_ptr<ByteSource> openForReading(const std::string& path) override {
        // Not waiting on a named pipe, and nothing but a regular file is read.
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
            return nullptr;
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        return std::make_unique<SourceFile>(fd.release());
    }

    // The temporary lies in the target's folder because rename works only within one file system.
    // Its mode is that of permissionsOf, which lets a program keep its execute bit, or else 0666;
    // the umask applies to both.
    std::unique_ptr<PendingFile> createBeside(const std::string& target,
                                              const std::string& permissionsOf) override {
        mode_t mode = 0666;
        struct stat info {};
        if (!permissionsOf.empty() && ::stat(permissionsOf.c_str(), &info) == 0)
            mode = info.st_mode & 0777;
        const auto slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string name = target.substr(folder.size());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = folder + "." + name + ".tmp-" + std::to_string(::getpid()) +
                                     "-" + std::to_string(counter_++);
            // O_EXCL refuses a name that is taken, and the loop goes on with the next counter
            // value, up to 100 attempts. Another error ends the search at once.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0)
                return std::make_unique<SystemPendingFile>(fd, path, target);
            if (errno != EEXIST)
                return nullptr;
        }
        return nullptr;
    }

    bool sameContents(const std::string& a, const std::string& b) override {
        auto first = openForReading(a);
        auto second = openForReading(b);
        if (!first || !second)
            return false;
        std::array<char, 8192> x{}, y{};
        for (;;) {
            const std::ptrdiff_t got = readFull(*first, x.data(), x.size());
            // readFull comes back short only at the end of a file, so unequal counts mean unequal
            // lengths. Two equal files of 10000 bytes go through 8192, 1808 and then 0, which ends
            // the comparison.
            if (got < 0 || readFull(*second, y.data(), y.size()) != got)
                return false;
            if (std::string_view(x.data(), got) != std::string_view(y.data(), got))
                return false;
            if (got == 0)
                return true;
        }
    }

    bool keepCopy(const std::string& path, const std::string& copyPath) override {
        auto source = openForReading(path);
        // The copy takes the permissions of path and appears under copyPath only at commit; the
        // early returns below drop the temporary.
        auto copy = source ? createBeside(copyPath, path) : nullptr;
        if (!copy)
            return false;
        std::array<char, 8192> buffer{};
        for (;;) {
            const std::ptrdiff_t got = source->read(buffer.data(), buffer.size());
            if (got < 0)
                return false;
            if (got == 0)
                return copy->commit();
            if (!copy->write(buffer.data(), static_cast<std::size_t>(got)))
                return false;
        }
    }

private:
    // As many bytes as there are up to `size`, so two files compare piece by piece.
    static std::ptrdiff_t readFull(ByteSource& source, char* buffer, std::size_t size) {
        std::size_t have = 0;
        while (have < size) {
            const std::ptrdiff_t got = source.read(buffer + have, size - have);
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        return static_cast<std::ptrdiff_t>(have);
    }

    unsigned counter_ = 0;
};

} // namespace

std::unique_ptr<InstallFileSystem> makeSystemFileSystem() {
    return std::make_unique<SystemFileSystem>();
}

} // namespace varno::install
