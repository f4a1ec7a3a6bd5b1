// SPDX-License-Identifier: MIT
#include "shell/bench/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts child programs, waits for their end within a limit and kills them. spawnProgram uses
// posix_spawnp, or fork and exec when the child must end with this process, and either way returns
// the pid, or 0 with the error text set. The pid goes to processFd, whose descriptor waitForEnd
// polls. A child is reaped once, by waitForEnd when it has ended or by killProcess.
extern char** environ;

namespace varno::bench {

namespace {

// The pointers refer to the given strings, which must stay alive and unchanged until the exec. The
// closing null marks the end of the array for exec.
std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings)
        pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// fork and exec, for what posix_spawn cannot arrange: the parent-death signal.
pid_t forkTiedProgram(const std::vector<std::string>& arguments, const SpawnOptions& options,
                      std::string& error) {
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(options.environment);
    // An empty list means this process's own environment, not an empty one.
    char** env = options.environment.empty() ? environ : envp.data();
    int failure[2];
    // Close-on-exec makes the pipe tell both outcomes: a successful exec closes the child's end
    // and the parent reads nothing, while a failed one sends its errno.
    if (pipe2(failure, O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return 0;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(failure[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The signal covers only a parent that dies after the prctl call. A changed parent id
        // shows that it died before.
        if (getppid() != parent)
            _exit(127);
        if (options.silent) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (!options.directory.empty() && chdir(options.directory.c_str()) != 0)
            _exit(127);
        execvpe(argv[0], argv.data(), env);
        const int code = errno;
        [[maybe_unused]] const ssize_t written = write(failure[1], &code, sizeof code);
        _exit(127);
    }
    // While the parent held its own write end open, the read below would never see the end of the
    // pipe after a successful exec.
    close(failure[1]);
    int code = 0;
    const bool failed = pid < 0 || read(failure[0], &code, sizeof code) == sizeof code;
    close(failure[0]);
    if (pid < 0)
        code = errno;
    if (failed) {
        // Collects the child that failed to exec, so it does not remain as a zombie.
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        error = arguments[0] + " could not be started: " + std::strerror(code);
        return 0;
    }
    return pid;
}

} // namespace

pid_t spawnProgram(const std::vector<std::string>& arguments, const SpawnOptions& options,
                   std::string& error) {
    if (options.endsWithThisProcess)
        return forkTiedProgram(arguments, options, error);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.silent) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (!options.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(options.environment);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets the result and not
    // errno.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(),
                                    options.environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        error = arguments[0] + " could not be started: " + std::strerror(failed);
        return 0;
    }
    return pid;
}

int processFd(pid_t pid) {
    // The descriptor becomes readable when the process ends. Nothing here closes it, so that is up
    // to the caller.
    return int(syscall(SYS_pidfd_open, pid, 0));
}

std::optional<ProcessEnd> waitForEnd(pid_t pid, int pidFd, std::chrono::milliseconds limit) {
    pollfd ended{pidFd, POLLIN, 0};
    while (poll(&ended, 1, int(limit.count())) < 0 && errno == EINTR) {
    }
    int status = 0;
    rusage usage{};
    // After a timeout WNOHANG makes this return 0, so the child is left unreaped and can be waited
    // for again or killed. wait4 also gives the peak memory of this one child, in kB on Linux.
    if (wait4(pid, &status, WNOHANG, &usage) != pid)
        return std::nullopt;
    return ProcessEnd{status, usage.ru_maxrss};
}

void killProcess(pid_t pid) {
    // SIGKILL cannot be caught, so the blocking wait below ends. The pid must not have been reaped
    // before, as its number may then belong to another process.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace varno::bench
