// SPDX-License-Identifier: MIT
#pragma once
// Who is running: this computer's name and whether a process of it still runs. The
// folder locks and the clean-up of leftover temporary files both judge by them.
#include <string>

namespace varno {

// The name the system gives this computer; empty when it gives none.
std::string systemHostName();

// True while a process with this id exists on this computer, whoever owns it: one of
// another user, who may well be running VARNO too, counts. Never true for an id <= 0.
bool processRunning(long pid);

// The file name of this process's program, or `fallback` where the system does not say.
std::string thisProgramName(const std::string& fallback);
// True while `pid` runs and is the program named `program` (by its executable's file
// name; the system's shorter command name where the executable cannot be seen, as for
// another user's process). A process number freed and taken by another program is
// no longer that program; where the system tells nothing either way, a running
// process counts.
bool processRunsProgram(long pid, const std::string& program);

} // namespace varno
