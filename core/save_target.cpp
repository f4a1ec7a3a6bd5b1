// SPDX-License-Identifier: MIT
#include "core/save_target.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/this_host.h"

namespace varno {

namespace {

// Works out the paths a save deals with: the file behind a chain of links, and the names of
// temporary files beside it. temporaryNameStem builds such a name and temporaryOwner takes it
// apart again, so a change to the form of one needs the same change in the other.
constexpr std::string_view TemporaryMark = ".tmp-";

// The same limit the system puts on a path's links.
constexpr int MaxLinkHops = 40;

// Digits alone, with no sign or space. Ten of them at most keep the sum far inside long long.
std::optional<long long> decimal(std::string_view digits) {
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    long long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string hostTagOfThisHost() {
    std::string tag = systemHostName();
    // Anything else could be a folder separator or make the name hard to read back.
    for (char& c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-'))
            c = '_';
    return tag;
}

} // namespace

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // For a file directly in the root, cutting at the slash would leave an empty string.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string canonicalPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return path;
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    // When the links cannot be resolved, the absolute path is still tidied of "." and "..", by its
    // text alone.
    return (error ? absolute.lexically_normal() : resolved).string();
}

std::optional<std::string> finalLinkTarget(const std::string& path) {
    std::string current = path;
    // Up to 40 links are followed; the extra round examines what the fortieth one names.
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat st {};
        // Whatever is wrong with a path that cannot be examined, the save finds out.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(PATH_MAX, '\0');
        ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so one that fills the buffer counts as
        // unreadable.
        if (length <= 0 || std::size_t(length) >= target.size())
            return std::nullopt;
        target.resize(std::size_t(length));
        current = target.front() == '/' ? target : directoryOf(current) + "/" + target;
    }
    return std::nullopt;
}

const std::string& thisHostTag() {
    static const std::string tag = hostTagOfThisHost();
    return tag;
}

std::string temporaryNameStem(const std::string& path, pid_t pid) {
    const std::string& host = thisHostTag();
    // The "_" keeps the host part from being empty, which temporaryOwner would refuse.
    return directoryOf(path) + "/." + baseNameOf(path) + std::string(TemporaryMark) +
           (host.empty() ? "_" : host) + "-" + std::to_string(pid) + "-";
}

std::optional<TemporaryOwner> temporaryOwner(std::string_view entry, std::string_view baseName) {
    std::string prefix = "." + std::string(baseName) + std::string(TemporaryMark);
    if (!entry.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = entry.substr(prefix.size());
    // Read from the end: a host name may hold '-' itself.
    std::size_t counterDash = rest.rfind('-');
    if (counterDash == std::string_view::npos || !decimal(rest.substr(counterDash + 1)))
        return std::nullopt;
    // For the file a.dat, ".a.dat.tmp-my-pc-321-7" leaves "my-pc-321-7": counter 7, process 321,
    // host "my-pc".
    std::size_t pidDash = rest.rfind('-', counterDash == 0 ? 0 : counterDash - 1);
    if (pidDash == std::string_view::npos || pidDash == 0 || pidDash >= counterDash)
        return std::nullopt;
    std::optional<long long> pid = decimal(rest.substr(pidDash + 1, counterDash - pidDash - 1));
    // Ten digits can exceed an int, so the range is checked before the cast to pid_t.
    if (!pid || *pid <= 0 || *pid > INT_MAX)
        return std::nullopt;
    return TemporaryOwner{std::string(rest.substr(0, pidDash)), pid_t(*pid)};
}

} // namespace varno
