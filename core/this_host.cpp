// SPDX-License-Identifier: MIT
#include "core/this_host.h"

#include <cerrno>
#include <fstream>
#include <signal.h>
#include <string_view>
#include <unistd.h>

namespace varno {

std::string systemHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

bool processRunning(long pid) {
    if (pid <= 0 || pid != long(pid_t(pid)))
        return false;
    // EPERM: it exists but belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

// The file name of the executable a /proc/<pid>/exe link names; empty when unreadable.
std::string executableName(const std::string& link) {
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    std::string_view path(target, std::size_t(length));
    // A program replaced on disk while it runs (an update, a new build) still runs.
    constexpr std::string_view Deleted = " (deleted)";
    if (path.size() > Deleted.size() && path.substr(path.size() - Deleted.size()) == Deleted)
        path.remove_suffix(Deleted.size());
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

std::string thisProgramName(const std::string& fallback) {
    const std::string name = executableName("/proc/self/exe");
    return name.empty() ? fallback : name;
}

bool processRunsProgram(long pid, const std::string& program) {
    if (!processRunning(pid))
        return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    if (const std::string name = executableName(proc + "/exe"); !name.empty())
        return name == program;
    // The command name: the executable's name cut to 15 bytes, readable for any process.
    std::ifstream comm(proc + "/comm");
    std::string command;
    if (!std::getline(comm, command) || command.empty())
        return true;
    constexpr std::size_t CommandNameLength = 15;
    return command == program.substr(0, CommandNameLength);
}

} // namespace varno
