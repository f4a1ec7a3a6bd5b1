// SPDX-License-Identifier: MIT
#pragma once
// Drives dialogs and windows in widget tests the way a person would: by control id,
// with real mouse and key events, on the offscreen platform. Nothing here waits for a
// person; every wait is bounded.
#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace varno::ui {
class ControlHost;
}

namespace varno::testing {

// The control with this id; fails the test (and returns nullptr) when there is none.
QWidget* controlById(const ui::ControlHost& host, int id);

// A left click in the middle of the control (it takes the focus as on screen).
void click(QWidget* control);
void click(const ui::ControlHost& host, int id);
// Focus the control and type the text as key clicks (Windows-1252 text).
void type(const ui::ControlHost& host, int id, std::string_view text);
// Types any text, not only Windows-1252, into the widget that has the focus.
void typeText(QWidget* target, const QString& text);
// Select all of an edit's text and type over it.
void retype(const ui::ControlHost& host, int id, std::string_view text);
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Holds the left mouse button down on the control for about ms milliseconds while
// the event loop runs, then lets go.
void hold(QWidget* control, int ms);
void hold(const ui::ControlHost& host, int id, int ms);
// Runs the event loop for about ms milliseconds.
void processEventsFor(int ms);

// For code that runs a modal dialog (exec): call this first; as soon as a modal widget
// is active, drive is called with it. drive must close it; one left open is closed
// after timeoutMs and fails the test. Returns at once; the drive happens inside the
// later exec(). For several dialogs in a row, call it again from inside drive.
void whenModal(std::function<void(QWidget*)> drive, int timeoutMs = 5000);

} // namespace varno::testing
