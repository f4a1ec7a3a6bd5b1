// SPDX-License-Identifier: MIT
#include "testing/qt/dialog_driver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "ui/control_host.h"
#include "ui/text_codec.h"

namespace varno::testing {

// Turns calls from a test into Qt mouse and key events on the controls of a dialog or window. The
// functions that take an id look the control up first; a missing one fails the test without ending
// it, and the null pointer then makes the action do nothing. Modal dialogs block their caller, so
// whenModal() is called beforehand and does its work from a timer inside the dialog's own event
// loop.
QWidget* controlById(const ui::ControlHost& host, int id) {
    QWidget* w = host.control(id);
    EXPECT_NE(w, nullptr) << "no control with id " << id;
    return w;
}

void click(QWidget* control) {
    if (!control)
        return;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void click(const ui::ControlHost& host, int id) {
    click(controlById(host, id));
}

// The keys go straight to the control, not to whatever has the focus. This focus reason does not
// make a line edit select its text, so typing adds to what is there; retype() is the one that
// replaces.
void type(const ui::ControlHost& host, int id, std::string_view text) {
    QWidget* w = controlById(host, id);
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    typeText(w, ui::toQString(text));
}

void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        // QTest spells out ASCII only; a keyboard sends any other character with its key.
        if (c.unicode() < 0x80)
            QTest::keyClicks(target, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

void retype(const ui::ControlHost& host, int id, std::string_view text) {
    QWidget* w = controlById(host, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setFocus(Qt::OtherFocusReason);
        // The first character typed replaces the selection. With an empty text no key is sent, so
        // the old contents stay.
        edit->selectAll();
    }
    type(host, id, text);
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// The short sleep keeps the loop from using a whole processor while it waits. With 0 ms the loop
// is skipped, but pending events are still handled once.
void processEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    QCoreApplication::processEvents();
}

// Events run between press and release, so timers started by the press, such as a button's
// auto-repeat, can fire.
void hold(QWidget* control, int ms) {
    if (!control)
        return;
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    processEventsFor(ms);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QCoreApplication::processEvents();
}

void hold(const ui::ControlHost& host, int id, int ms) {
    hold(controlById(host, id), ms);
}

void whenModal(std::function<void(QWidget*)> drive, int timeoutMs) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The captures are copies because whenModal() has returned long before the timer fires.
    // Nothing happens, not even the timeout, until an event loop runs.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, drive, timeoutMs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before drive runs: drive may process events itself, and a running timer
            // would then call it again for the same dialog. The timer is deleted later because
            // this is its own slot.
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> watched = modal;
            // As on screen, the new dialog is the active window, so focus events flow.
            QApplication::setActiveWindow(modal);
            drive(modal);
            // A drive that left its dialog open would leave the test waiting forever.
            QTimer::singleShot(timeoutMs, qApp, [watched] {
                // The pointer is null if the dialog has been deleted, and a closed dialog is no
                // longer visible; neither is a failure.
                if (watched && watched->isVisible() &&
                    QApplication::activeModalWidget() == watched) {
                    ADD_FAILURE() << "the driven dialog was left open";
                    watched->close();
                    // close() can be refused by the dialog, while done() ends its exec()
                    // regardless.
                    if (auto* dialog = qobject_cast<QDialog*>(watched.data()))
                        dialog->done(0);
                }
            });
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    timer->start();
}

} // namespace varno::testing
