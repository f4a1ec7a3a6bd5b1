#pragma once
// One running VARNOW per user: a lock file in the settings folder. The lock records the
// owner's process id, so a lock left behind by a crash is taken over at the next start.
#include <QLockFile>
#include <QString>
#include <memory>

namespace varno::shell {

class SingleInstance {
public:
    explicit SingleInstance(const QString& settingsDir);
    // False only when another running copy holds the lock; a lock that cannot be made
    // does not stop the program.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace varno::shell
