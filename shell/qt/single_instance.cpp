#include "shell/qt/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace varno::shell {

SingleInstance::SingleInstance(const QString& settingsDir)
    : path_(settingsDir + QStringLiteral("/VARNOW.lock")) {}

bool SingleInstance::acquire() {
    lock_ = std::make_unique<QLockFile>(path_);
    // A running copy never goes stale by age, however long it runs; a dead one does
    // at once, because its process id no longer exists.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop does the rest.
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void catchTerminationSignals() {
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

void closeOnTerminationSignals(QWidget* mainWindow) {
    catchTerminationSignals();
    if (signalPipe[1] < 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, mainWindow, [mainWindow] {
        char byte;
        [[maybe_unused]] auto got = ::read(signalPipe[1], &byte, 1);
        // Open dialogs end first, so the commands that run them can finish; then the
        // main window closes as if the user had chosen Exit.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        QMetaObject::invokeMethod(mainWindow, &QWidget::close, Qt::QueuedConnection);
    });
}

} // namespace varno::shell
