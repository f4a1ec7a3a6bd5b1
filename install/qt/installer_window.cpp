// SPDX-License-Identifier: MIT
#include "install/qt/installer_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "install/field_picture.h"
#include "install/install_texts.h"
#include "install/installer_layout.h"
#include "install/qt/from_to_dialog.h"
#include "install/qt/install_about_dialog.h"
#include "install/qt/install_help_window.h"
#include "install/qt/installer_icon.h"
#include "install/qt/qt_text.h"

namespace varno::install {

namespace {

// Draws the installer's main window and serves as the user interface that a running installation
// calls back. Menu commands end in member functions; startInstallation passes the window itself to
// the installation, which can then ask for paths, put questions, show boxes and report its status
// through it. The canvas paints the picture and headline from its current size alone, and the
// status label lies on top of it, placed by hand.
QColor rgb(std::uint32_t value) {
    return QColor::fromRgb(value | 0xFF000000u);
}

// "FIELD", made once when the window class is first used.
const QImage& fieldImage() {
    static const QImage image = [] {
        const Picture picture = fieldPicture();
        QImage made(Picture::Width, Picture::Height, QImage::Format_Indexed8);
        QList<QRgb> colors;
        for (const std::uint32_t c : picture.palette)
            colors.push_back(rgb(c).rgb());
        made.setColorTable(colors);
        // Copied row by row, because QImage aligns its scan lines to four bytes and a row in
        // memory may be longer than Width.
        for (int y = 0; y < Picture::Height; ++y)
            std::copy_n(picture.pixels.data() + std::size_t(y) * Picture::Width, Picture::Width,
                        made.scanLine(y));
        return made;
    }();
    return image;
}

class Canvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Computed anew at each paint, so the picture follows the size of the window.
        const Area picture = pictureArea(width(), height());
        painter.drawImage(QRect(picture.x, picture.y, picture.width, picture.height), fieldImage());
        QFont font(toQt(HeadlineFont));
        // Makes Qt prefer a serif family where HeadlineFont isn't installed.
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(HeadlinePixels);
        font.setBold(true);
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(rgb(HeadlineColor));
        const int lineHeight = painter.fontMetrics().height();
        for (const auto& [text, y] :
             {std::pair{HeadlineTop, HeadlineTopY}, std::pair{HeadlineBottom, HeadlineBottomY}})
            painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                             toQt(text));
    }
};

} // namespace

// status_ takes canvas_ as its parent, so canvas_ must be declared, and thus initialised, before
// it.
InstallerWindow::InstallerWindow(Installation& installation)
    : installation_(installation), canvas_(new Canvas), status_(new QLabel(canvas_)) {
    setWindowTitle(toQt(InstallCaption));
    setWindowIcon(installerIcon());
    QPalette palette = this->palette();
    // Shows wherever the picture leaves the canvas uncovered, as the canvas fills no background
    // itself.
    palette.setColor(QPalette::Window, rgb(WindowColor));
    setPalette(palette);
    setAutoFillBackground(true);
    setCentralWidget(canvas_);

    QMenu* file = menuBar()->addMenu(toQt(FileMenu));
    addCommand(file, ExitCommand, ExitItem, &InstallerWindow::exitInstaller);
    QMenu* install = menuBar()->addMenu(toQt(InstallMenu));
    addCommand(install, StartInstallationCommand, StartInstallationItem,
               &InstallerWindow::startInstallation);
    QMenu* help = menuBar()->addMenu(toQt(HelpMenu));
    addCommand(help, InstallHelpCommand, InstallHelpItem, &InstallerWindow::openHelp);
    addCommand(help, AboutCommand, AboutItem, &InstallerWindow::openAbout);

    status_->setObjectName(QString::number(StatusLineId));
    status_->hide();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Area area = mainWindowArea({screen.x(), screen.y(), screen.width(), screen.height()});
    setGeometry(area.x, area.y, area.width, area.height);
}

// The id is stored as the action's data, the key by which command() finds the action again.
void InstallerWindow::addCommand(QMenu* menu, int id, std::string_view text,
                                 void (InstallerWindow::*run)()) {
    QAction* action = menu->addAction(toQt(text));
    action->setData(id);
    connect(action, &QAction::triggered, this, run);
}

// Searches the menus under the menu bar and gives nullptr for an unknown id. Actions without data
// read as 0, so 0 can't serve as an id.
QAction* InstallerWindow::command(int id) const {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->data().toInt() == id)
                return action;
    return nullptr;
}

void InstallerWindow::exitInstaller() {
    close();
}

void InstallerWindow::startInstallation() {
    installation_.run(*this);
}

// Each call opens another window; no pointer is kept here, as the window deletes itself on
// closing.
void InstallerWindow::openHelp() {
    (new InstallHelpWindow(this))->show();
}

void InstallerWindow::openAbout() {
    InstallAboutDialog about(this);
    about.exec();
}

// The arguments hold the proposed paths on entry and change only if the dialog is accepted.
bool InstallerWindow::askFromTo(std::string& sourceDir, std::string& targetDir) {
    FromToDialog dialog(this, sourceDir, targetDir);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    sourceDir = dialog.sourceDir();
    targetDir = dialog.targetDir();
    return true;
}

// Yes is the default button; any result other than Yes counts as no.
bool InstallerWindow::askYesNo(std::string_view text) {
    QMessageBox box(QMessageBox::Question, toQt(InstallCaption), toQt(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// Kinds other than Stop and Information get no icon.
void InstallerWindow::showBox(BoxKind kind, std::string_view text, std::string_view caption) {
    const QMessageBox::Icon icon = kind == BoxKind::Stop          ? QMessageBox::Critical
                                   : kind == BoxKind::Information ? QMessageBox::Information
                                                                  : QMessageBox::NoIcon;
    QMessageBox box(icon, toQt(caption), toQt(text), QMessageBox::Ok, this);
    box.exec();
}

void InstallerWindow::beep() {
    QApplication::beep();
}

// Paints at once instead of queueing a paint event; the qualified name keeps it from calling
// itself.
void InstallerWindow::repaint() {
    QMainWindow::repaint();
}

// Qt stacks override cursors, so each call with true needs one matching call with false.
void InstallerWindow::setWaitCursor(bool waiting) {
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void InstallerWindow::showStatusLine(bool shown) {
    placeStatusLine();
    status_->setVisible(shown);
}

void InstallerWindow::setStatus(std::string_view text) {
    status_->setText(toQt(text));
    // Paints at once, so the text shows even if the caller doesn't return to the event loop soon.
    status_->repaint();
}

void InstallerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeStatusLine();
}

// The label is in no layout, so its geometry is set here from the canvas size and font height, on
// each resize and before it is shown.
void InstallerWindow::placeStatusLine() {
    const Area area =
        statusLineArea(canvas_->width(), canvas_->height(), status_->fontMetrics().height());
    status_->setGeometry(area.x, area.y, area.width, area.height);
}

} // namespace varno::install
