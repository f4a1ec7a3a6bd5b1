// SPDX-License-Identifier: MIT
// VARTIP: the program a pool player uses to make a week's picks and save them as a
// picks file for the administrator.
#include <QApplication>

#include "command_line/command_line.h"
#include "core/user_port.h"
#include "picks/companion_texts.h"
#include "picks/qt/companion_window.h"
#include "picks/qt/schedule_resource.h"
#include "picks/season_file.h"
#include "ui/colors.h"
#include "ui/print_service.h"
#include "ui/program_icon.h"
#include "ui/program_look.h"
#include "ui/qt_user_port.h"
#include "ui/termination_signals.h"

int main(int argc, char** argv) {
    using namespace varno;
    const std::optional<int> answered = command_line::answerCommandLine(
        argc, argv,
        {QStringLiteral("VARTIP"),
         QStringLiteral("Makes a pool player's picks files in the working directory.")});
    if (answered)
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VARTIP"));
    // The window belongs to the menu entry of this id (its StartupWMClass is VARTIP).
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.varno.vartip"));
    QApplication::setWindowIcon(ui::programIcon());
    ui::applyProgramLook();
    ui::catchTerminationSignals();

    ui::QtUserPort port;
    port.setColors(ui::platformColors());
    const std::optional<picks::CompanionSchedule> builtIn = picks::loadCompanionSchedule();
    if (!builtIn) {
        port.beep();
        Message fatal;
        fatal.text = picks::ScheduleNotLoadedText;
        fatal.caption = picks::CompanionCaption;
        port.message(fatal);
        return 1;
    }

    // Picks files are looked for and saved in the folder the program was started in, and
    // the season handed out (NFLSCHED.DTW) is looked for there too.
    const picks::CompanionSchedule schedule = picks::seasonToPickFrom(".", *builtIn, port);
    picks::CompanionWindow window(schedule, port);
    port.setParent(&window);
    port.setPrintHandler(
        [&window](print::Printout& printout) { return window.printing().run(printout); });
    if (ui::terminationRequested())
        return 0;
    ui::closeOnTerminationSignals(&window);
    window.show();
    return QApplication::exec();
}
