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

} // namespace varno
