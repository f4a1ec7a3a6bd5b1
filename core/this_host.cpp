#include "core/this_host.h"

#include <cerrno>
#include <signal.h>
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

} // namespace varno
