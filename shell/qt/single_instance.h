#pragma once
// One running VARNOW per user: a lock file in the settings folder. The lock records the
// owner's process id, so a lock left behind by a crash is taken over at the next start.
#include <QLockFile>
#include <QString>
#include <memory>

class QWidget;

namespace varno::shell {

class SingleInstance {
public:
    explicit SingleInstance(const QString& settingsDir);
    // False when another running copy holds the lock.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// SIGTERM, SIGINT and SIGHUP become a normal close of the program's windows, with the
// saves of the shut-down. The signals are caught from the start; one that arrives
// before the main window is up waits until closeOnTerminationSignals is called.
void catchTerminationSignals();
void closeOnTerminationSignals(QWidget* mainWindow);

} // namespace varno::shell
