// SPDX-License-Identifier: MIT
#include "ui/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace varno::ui {

namespace {

int signalPipe[2] = {-1, -1};
bool terminating = false;
QPointer<QWidget> windowToClose;

void onSignal(int) {
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop does the rest.
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

// Once the program is told to end, a question that opens is answered as cancelled at
// once: nobody is left to answer it, and waiting would hold up the log-out.
class CancelEveryDialog : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

void closeMainWindowLater() {
    if (windowToClose && windowToClose->isVisible())
        QMetaObject::invokeMethod(windowToClose.data(), &QWidget::close, Qt::QueuedConnection);
}

void onTermination() {
    char byte;
    [[maybe_unused]] auto got = ::read(signalPipe[1], &byte, 1);
    if (!terminating) {
        terminating = true;
        qApp->installEventFilter(new CancelEveryDialog(qApp));
    }
    // Open questions end as cancelled, so whatever asked them can finish: a start-up
    // question leads to the start-up's own stop, a command's to the end of the command.
    // Then a running main window closes as if the user had chosen Exit.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    closeMainWindowLater();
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
    if (!qApp)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &onTermination);
}

bool terminationRequested() {
    return terminating;
}

void closeOnTerminationSignals(QWidget* mainWindow) {
    catchTerminationSignals();
    windowToClose = mainWindow;
    if (terminating)
        closeMainWindowLater();
}

} // namespace varno::ui
