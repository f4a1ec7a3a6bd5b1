// SPDX-License-Identifier: MIT
#pragma once
// Runs part of a test in a child process: under a deadline, so that a call which blocks
// fails the test at once instead of hanging the run, and, for root, as another user.
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>

namespace varno::testing {

// The unprivileged user and group of this system.
inline constexpr uid_t NobodyId = 65534;

// What `body` returned (0..255), or -1 when the child did not end within `seconds` or
// could not become `user`. `body` runs in the child: it reports through its result,
// never through test assertions.
inline int runInChild(const std::function<int()>& body, std::optional<uid_t> user = std::nullopt,
                      unsigned seconds = 10) {
    pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ::alarm(seconds);
        if (user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(*user)) != 0 || ::setuid(*user) != 0))
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace varno::testing
