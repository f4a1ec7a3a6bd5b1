// SPDX-License-Identifier: MIT
// VARNOW: the pool administrator's program.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "command_line/command_line.h"
#include "core/user_port.h"
#include "shell/main_program.h"
#include "shell/qt/main_window.h"
#include "shell/qt/shipped_seasons.h"
#include "shell/single_instance.h"
#include "ui/print_service.h"
#include "ui/program_icon.h"
#include "ui/program_look.h"
#include "ui/qt_user_port.h"
#include "ui/screen_metrics.h"
#include "ui/termination_signals.h"

// Answers the command line, sets up Qt, takes the lock on the settings folder and only then builds
// the program and its window. The port comes before both because a refused lock is told through
// it; its parent, colours and print handler follow once the window exists. The event loop is
// entered only if set-up succeeded and no termination was asked for meanwhile.
int main(int argc, char** argv) {
    using namespace varno;
    QStringList seasons;
    for (const shell::ShippedSeasonEntry& entry : shell::ShippedSeasonTable)
        seasons.append(QString::number(entry.year));
    QStringList values;
    const std::optional<int> answered = command_line::answerCommandLine(
        argc, argv,
        {QStringLiteral("VARNOW"),
         QStringLiteral("Runs the office football pool kept in the working directory."),
         {{QStringLiteral("season"), QStringLiteral("year"),
           QStringLiteral("In a folder without a pool, makes the pool of this shipped season "
                          "without asking (%1).")
               .arg(seasons.join(QStringLiteral(", "))),
           seasons}}},
        &values);
    // A value here is the exit code of a run the command line has already settled.
    if (answered)
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VARNOW"));
    // The window belongs to the menu entry of this id (its StartupWMClass is VARNOW).
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.varno.varnow"));
    QApplication::setWindowIcon(ui::programIcon());
    ui::applyProgramLook();
    ui::catchTerminationSignals();

    // VARNOW.INI lives in the user's settings folder; the pool files in the working
    // directory.
    const QString settingsDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/VARNO");
    // Must come before the lock, whose file is made in this folder.
    QDir().mkpath(settingsDir);

    ui::QtUserPort port;
    shell::SingleInstance instance(settingsDir.toStdString());
    if (!instance.acquire()) {
        port.say(instance.refusalText(), MessageIcon::Stop, MessageButtons::Ok, true);
        return 1;
    }

    const ui::ScreenMetrics screen = ui::measureScreen();
    shell::MainProgram program(
        QDir(settingsDir).filePath(QStringLiteral("VARNOW.INI")).toStdString());
    // MainProgram::startUp reads the seasons when the folder holds no pool, so they are handed
    // over before set-up. Without a season option value(0) is an empty string, which becomes
    // nullopt.
    program.offerSeasons(shell::shippedSeasonsFromResources(),
                         values.value(0).isEmpty() ? std::nullopt
                                                   : std::optional<int>(values.value(0).toInt()));
    shell::MainWindow window(program, port, screen);
    port.setParent(&window);
    // The colours are already known, as the MainProgram constructor reads them from the settings.
    port.setColors(program.config().colors);
    window.onColorsChanged([&port](const ProgramColors& colors) { port.setColors(colors); });
    port.setPrintHandler(
        [&window](print::Printout& printout) { return window.printing().run(printout); });

    // Signals are tied to the window only further down, so one that came during set-up has to be
    // looked for here.
    if (!window.setUp() || ui::terminationRequested()) {
        window.shutDown();
        // Turned away like a second copy on the settings folder is.
        return program.turnedAway() ? 1 : 0;
    }
    ui::closeOnTerminationSignals(&window);
    window.show();
    return QApplication::exec();
}
