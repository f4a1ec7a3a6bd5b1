// SPDX-License-Identifier: MIT
#pragma once
// Starting and ending the programs the whole-process benchmark measures.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace varno::bench {

struct SpawnOptions {
    // "NAME=value" entries; empty passes this process's environment on.
    std::vector<std::string> environment;
    // The working directory; empty keeps this process's.
    std::filesystem::path directory;
    // Standard output and error go to /dev/null.
    bool silent = false;
    // The program gets SIGTERM when this process ends, however it ends: a server the
    // benchmark started must not outlive a run that was interrupted.
    bool endsWithThisProcess = false;
};

// Starts arguments[0] (searched in PATH); 0, with the reason, when it cannot be started.
pid_t spawnProgram(const std::vector<std::string>& arguments, const SpawnOptions& options,
                   std::string& error);

// A file descriptor that becomes readable when the process ends; -1 when there is none.
int processFd(pid_t pid);

struct ProcessEnd {
    int status = 0;          // as from wait4
    long peakResidentKb = 0; // ru_maxrss
};

// Waits up to limit for the process to end and reaps it; nothing when it is still running
// then (it is left running).
std::optional<ProcessEnd> waitForEnd(pid_t pid, int pidFd, std::chrono::milliseconds limit);
// Kills and reaps a process that did not end.
void killProcess(pid_t pid);

} // namespace varno::bench
