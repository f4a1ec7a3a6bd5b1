// SPDX-License-Identifier: MIT
#pragma once
// Waiting for a program a test started: its exit status, or -1 (after killing it) when it
// did not end in time.
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace varno::testing {

// The exit status, 128 + the signal for a program the signal ended, or -1.
inline int waitForExit(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

} // namespace varno::testing
