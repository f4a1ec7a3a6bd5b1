// SPDX-License-Identifier: MIT
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include "core/user_port.h"
#include "shell/commands.h"
#include "shell/main_layout.h"
#include "shell/qt/feature_windows.h"
#include "shell/qt/status_bar.h"
#include "shell/string_table.h"
#include "ui/colors.h"
#include "ui/font_cell.h"
#include "ui/geometry.h"
#include "ui/print_service.h"
#include "ui/text_codec.h"

namespace varno::shell {

// Shows the main window with its menus, command buttons, framed title area and status bar, and
// passes what the user does to the program. Chosen ids go through command() to the program's
// dispatch, which gets this window as its way to open features, set the wait cursor or close. Menu
// states, colours and the week belong to the program; refreshMenus(), applyColors() and
// showWeekText() copy them into the widgets. setUp() follows construction and returns false when
// start-up fails; an accepted close leads to shutDown().
MainWindow::MainWindow(MainProgram& program, UserPort& port, const ui::ScreenMetrics& screen)
    : ui::Window(nullptr, MainCaption), program_(program),
      port_(port, [&program] { program.noteHelpUsed(); }), screen_(screen),
      features_(makeFeatureWindows(program)) {
    setObjectName(QStringLiteral("MainWindow"));
    // No maximise box; the window keeps its place from the screen's size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const Rect frame =
        mainWindowFrame(screen.screenWidth, screen.screenHeight, screen.captionHeight);
    setGeometry(ui::toQRect(frame));

    const auto& buttons = commandButtons();
    for (std::size_t row = 0; row < buttons.size(); ++row) {
        QPushButton* button =
            addButton(buttons[row].id, loadString(buttons[row].captionString), row == 0);
        // These places are provisional: placeButtons() sets them again from the layout when the
        // client area is resized.
        button->setGeometry(1, ButtonHeight * int(row), ButtonWidth, ButtonHeight);
        // Makes Qt send the button hover events, which eventFilter() answers with the button's
        // hint.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }

    statusBar_ = new StatusBar(client(), {statusPartZeroWidth(frame.width()), 0});
    printing_ = std::make_unique<ui::PrintService>(this, port_);
    // Without tracking, moves arrive only while a mouse button is down, and a hint would stay
    // after the pointer has left its button.
    client()->setMouseTracking(true);
    client()->installEventFilter(this);

    titleFont_ = QFont(QStringLiteral("Times New Roman"));
    titleFont_.setWeight(QFont::Bold);
    titleFont_.setItalic(true);
    titleFont_.setUnderline(true);
    // The height is the font's whole cell (ascent plus descent), not its em size: the
    // button column's place below the title is measured from it.
    const int cellHeight = titleFontHeight(screen.screenWidth);
    titleFont_.setPixelSize(ui::pixelSizeForCell(titleFont_, cellHeight));

    // The minimum is worked out from the title font and the status bar, so both must be set up
    // before this.
    const Rect minimum = mainClientMinimum(titleHeight(), statusBar_->barHeight());
    client()->setMinimumSize(minimum.width(), minimum.height());

    buildMenus();
    applyColors();
    program_.pool().CurrentWeek.onChange([this](int) { showWeekText(); });
}

MainWindow::~MainWindow() {
    // The pool is the program's, not the window's. The empty callback replaces the one holding
    // `this`, which would dangle if the week changed later.
    program_.pool().CurrentWeek.onChange({});
}

void MainWindow::buildMenus() {
    QMenuBar* rightBar = nullptr;
    for (const Menu& menu : program_.menus().menus()) {
        QMenu* qmenu = addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            if (item.separator())
                addMenuSeparator(qmenu);
            else
                addMenuItem(qmenu, item.id, item.text, item.checkable);
        }
        if (menu.rightAligned) {
            // The bar's own corner holds the menus that sit at its right end.
            menuBar()->removeAction(qmenu->menuAction());
            // One corner bar is made at the first right-aligned menu and shared by any that
            // follow.
            if (!rightBar) {
                rightBar = new QMenuBar(menuBar());
                menuBar()->setCornerWidget(rightBar, Qt::TopRightCorner);
            }
            rightBar->addMenu(qmenu);
        }
    }
    refreshMenus();
}

// Copies text, enabled state and check marks into items that buildMenus() has already added; it
// creates none, so it can be called again whenever the model has changed.
void MainWindow::refreshMenus() {
    for (const Menu& menu : program_.menus().menus())
        for (const MenuItem& item : menu.items) {
            if (item.separator())
                continue;
            enableMenuItem(item.id, item.enabled);
            if (item.checkable)
                checkMenuItem(item.id, item.checked);
            setMenuItemText(item.id, item.text);
        }
}

void MainWindow::applyColors() {
    // Child widgets inherit a parent's palette in Qt, hence the resets that follow for the buttons
    // and the status bar.
    ui::applyMainWindowColors(client(), program_.config().colors);
    // The buttons and the status bar keep the platform's colours.
    for (const auto& button : commandButtons())
        control(button.id)->setPalette(QApplication::palette());
    statusBar_->setPalette(QApplication::palette());
    client()->update();
}

bool MainWindow::setUp() {
    if (!program_.startUp(port_))
        return false;
    // Start-up can change the menu states and the week, so what the constructor showed is brought
    // up to date.
    refreshMenus();
    showWeekText();
    control(cmd::PicksEntry)->setFocus();
    return true;
}

void MainWindow::shutDown() {
    if (shutDown_)
        return;
    // Set before the call, so that a close arriving during the shutdown returns at once instead of
    // starting a second one.
    shutDown_ = true;
    program_.shutDown(port_);
}

void MainWindow::command(int id) {
    // A copy, not a reference: the command may change the configuration, and the comparison after
    // it needs the old colours.
    const ProgramColors before = program_.config().colors;
    program_.dispatch(id, port_, *this);
    if (colorsChanged_ && !(program_.config().colors == before))
        colorsChanged_(program_.config().colors);
    // Dialogs may have changed the colours; the frame and title are drawn afresh.
    if (!shutDown_)
        applyColors();
}

int MainWindow::titleHeight() const {
    return QFontMetrics(titleFont_).height();
}

// One row number picks both the place in the layout and the button in the list, so the list needs
// at least ButtonRows entries.
void MainWindow::placeButtons() {
    const MainLayout layout = layoutMainWindow(client()->width(), titleHeight());
    for (int row = 0; row < ButtonRows; ++row) {
        const Rect r = layout.button(row);
        control(commandButtons()[std::size_t(row)].id)->setGeometry(ui::toQRect(r));
    }
}

void MainWindow::clientResized() {
    placeButtons();
    statusBar_->placeInParent();
}

void MainWindow::paint(QPainter& painter) {
    const ProgramColors& colors = program_.config().colors;
    painter.setFont(titleFont_);
    painter.setPen(ui::toQColor(colors.mainText));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QRect titleBox(0, 0, client()->width(), titleHeight());
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     ui::toQString(MainCaption));

    // Computed from the same width and title height as in placeButtons(), so the frame and the
    // buttons agree.
    const MainLayout layout = layoutMainWindow(client()->width(), titleHeight());
    QPen pen(ui::toQColor(colors.mainText));
    pen.setWidth(FramePenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(ui::toQColor(colors.mainBackground));
    const Rect& f = layout.frame;
    painter.drawRect(ui::toQRect(f));
}

void MainWindow::showWeekText() {
    // Only a changed text is set: setting repaints the bar, which lies over this window.
    const std::string text = program_.weekText();
    if (statusBar_->model().text(0) != text)
        statusBar_->setText(0, text);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // As in a dialog, the default look goes with the focus: the button Enter presses
        // is the one drawn as the default, the first one while no button has the focus.
        const int focused = focusedId();
        // When the focus is on something other than a command button, the Picks Entry button
        // becomes the default again.
        const bool onButton = findCommand(focused) != nullptr;
        for (const auto& button : commandButtons())
            if (auto* b = controlAs<QPushButton>(button.id))
                b->setDefault(button.id == (onButton ? focused : int(cmd::PicksEntry)));
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) {
        for (const auto& button : commandButtons())
            if (watched == control(button.id)) {
                statusBar_->setText(1, loadString(button.hintString));
                hintShown_ = true;
            }
    } else if (event->type() == QEvent::MouseMove && watched == client() && hintShown_) {
        // The first move over the bare client area clears the hint; the flag spares the bar a new
        // text on each further move.
        statusBar_->setText(1, "");
        hintShown_ = false;
    }
    return ui::Window::eventFilter(watched, event);
}

// The hint is drawn over the bar without replacing its stored text, which menuClosed() then brings
// back.
void MainWindow::menuHighlight(int id) {
    // A menu title (id 0) keeps what the bar holds: there is no item to explain yet.
    if (id != 0)
        statusBar_->drawText(1, MenuModel::hintFor(id));
}

void MainWindow::menuClosed() {
    statusBar_->showStored();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Like a dialog: Enter presses the focused command button, the first by default.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        int id = focusedId();
        if (!findCommand(id))
            id = cmd::PicksEntry;
        if (auto* button = controlAs<QPushButton>(id)) {
            // click() takes the same path as a mouse click, so Enter and the mouse run the command
            // alike.
            button->click();
            return;
        }
    }
    ui::Window::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The base class decides first whether the window may close; a refused close must leave the
    // program running, so shutDown() waits for the accepted event.
    ui::Window::closeEvent(event);
    if (event->isAccepted())
        shutDown();
}

void MainWindow::closeMainWindow() {
    close();
}

// Qt keeps override cursors on a stack, so each call with true needs one with false, or the wait
// cursor stays.
void MainWindow::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

FeatureResult MainWindow::openFeature(const FeatureRequest& request) {
    MainProgram* program = &program_;
    // Made afresh for each request. Its callbacks let a feature report changed players and run
    // another command through command(), with the same colour check and repaint as a menu choice.
    const ui::FeatureWindowContext context{this,
                                           program_.pool(),
                                           port_,
                                           *printing_,
                                           [program] { program->playersChanged(); },
                                           [this](int id) { command(id); },
                                           program_.settingsPath()};
    return features_.open(context, request);
}

} // namespace varno::shell
