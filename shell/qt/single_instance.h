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
    // False only when another running copy holds the lock; a lock that cannot be made
    // does not stop the program.
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// SIGTERM, SIGINT and SIGHUP end the program promptly and safely. Call
// catchTerminationSignals once the QApplication exists: from then on a signal answers
// every open and later question as cancelled, so a start-up question ends in the
// start-up's own stop. closeOnTerminationSignals names the running main window, which a
// signal closes as if the user had chosen Exit, with the saves of the shut-down.
void catchTerminationSignals();
// True once such a signal has come: a start-up that got through ends instead of running.
bool terminationRequested();
void closeOnTerminationSignals(QWidget* mainWindow);

} // namespace varno::shell
