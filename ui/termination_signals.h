// SPDX-License-Identifier: MIT
#pragma once
// Both programs end on the desktop's request at log-out as if the user had closed them.
class QWidget;

namespace varno::ui {

// SIGTERM, SIGINT and SIGHUP end the program promptly and safely. Call
// catchTerminationSignals once the QApplication exists: from then on a signal answers
// every open and later question as cancelled, so a start-up question ends in the
// start-up's own stop. closeOnTerminationSignals names the running main window, which a
// signal closes as if the user had chosen Exit, with its own closing steps (the saves of the
// shut-down, the question about unsaved picks).
void catchTerminationSignals();
// True once such a signal has come: a start-up that got through ends instead of running.
bool terminationRequested();
void closeOnTerminationSignals(QWidget* mainWindow);

} // namespace varno::ui
