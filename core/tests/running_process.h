// SPDX-License-Identifier: MIT
#pragma once
// A child process that runs until the test ends: this program waiting, or another
// program, as a lock's process number may be by now.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

#include "core/folder_lock.h"
#include "core/this_host.h"

namespace varno::testing {

class RunningProcess {
public:
    explicit RunningProcess(bool thisProgram) {
        // The pipe closes once the child runs the other program (or is ready to wait).
        int started[2] = {-1, -1};
        EXPECT_EQ(pipe2(started, O_CLOEXEC), 0);
        pid_ = fork();
        if (pid_ == 0) {
            if (!thisProgram)
                execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
            close(started[1]);
            pause();
            _exit(0);
        }
        close(started[1]);
        char byte = 0;
        while (read(started[0], &byte, 1) < 0 && errno == EINTR) {
        }
        close(started[0]);
    }
    ~RunningProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// The lock file a copy of this program running as `copy` would have written.
inline std::string lockTextOf(const RunningProcess& copy) {
    return std::to_string(copy.pid()) + "\n" + thisHostName() + "\n" + thisProgramName("VARNOW") +
           "\n";
}

} // namespace varno::testing
