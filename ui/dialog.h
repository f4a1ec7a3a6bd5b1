// SPDX-License-Identifier: MIT
#pragma once
// Base of the program's modal dialogs: controls by id (ControlHost), built in code in
// the constructor or in setupDialog(), run modally with run() which returns the id the
// dialog ended with (1 OK, 2 Cancel, or any other id passed to end()).
//
// Defaults: command 1 ends with 1 when canClose() agrees, command 2 ends with 2;
// Escape and the title bar's close button arrive as command 2.
//
// Tests need no event loop of their own: start() sets the dialog up and shows it without
// blocking; after clicks and keys, finished() and endId() tell how it ended.
#include <QDialog>
#include <string_view>

#include "ui/control_host.h"

namespace varno::ui {

class Dialog : public QDialog, public ControlHost {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr, std::string_view caption = {});
    ~Dialog() override;

    // Both bases name these; the id overloads and Qt's own stay usable side by side.
    using ControlHost::isEnabled;
    using ControlHost::show;
    using QDialog::isEnabled;
    using QDialog::show;

    void setCaption(std::string_view caption);
    std::string caption() const;

    // Sets up (once) and runs modally; returns the end id.
    int run();
    // Sets up (once) and shows without blocking.
    void start();
    // Closes the dialog with this id.
    void end(int id);
    bool finished() const { return finished_; }
    int endId() const { return endId_; }

    // Fixed client size in dialog units; also centres on the screen when asked.
    void setSizeDlu(int width, int height);
    void centerOnScreen();

protected:
    QWidget* controlParent() const override { return const_cast<Dialog*>(this); }
    // Called once before the dialog first shows: fill controls, set focus.
    virtual void setupDialog() {}
    // OK's check; false keeps the dialog open.
    virtual bool canClose() { return true; }
    void command(int id) override;

    void reject() override; // Escape and the close button: command 2
    void accept() override; // never reached through Qt's own default handling

private:
    void ensureSetUp();
    bool setUp_ = false;
    bool finished_ = false;
    int endId_ = 0;
};

} // namespace varno::ui
