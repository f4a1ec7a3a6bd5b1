#include "shell/qt/single_instance.h"

namespace varno::shell {

SingleInstance::SingleInstance(const QString& settingsDir)
    : path_(settingsDir + QStringLiteral("/VARNOW.lock")) {}

bool SingleInstance::acquire() {
    lock_ = std::make_unique<QLockFile>(path_);
    // A running copy never goes stale by age, however long it runs; a dead one does
    // at once, because its process id no longer exists.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    // Only a copy that holds the lock turns this one away. Where no lock can be made at
    // all (a settings folder the user may not write), telling the user that another copy
    // runs would be false and would keep the program from ever starting.
    return lock_->error() != QLockFile::LockFailedError;
}

} // namespace varno::shell
