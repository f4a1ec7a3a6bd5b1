// SPDX-License-Identifier: MIT
#include "shell/qt/about_dialog.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>
#include <thread>

#include "ui/program_icon.h"
#include "ui/text_codec.h"

namespace varno::shell {

namespace {

// Collects facts about the running system, turns them into the text lines of the About box, and
// opens a small black window when the box's icon is clicked with Shift and Ctrl held. The facts
// are plain data handed to the box's constructor, so formatting them is separate from gathering
// them. The icon is a label without a click signal of its own, so its mouse presses reach the box
// through an event filter.
std::string systemTable(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

PlatformFacts currentPlatform() {
    PlatformFacts facts;
    facts.system = ui::fromQString(QSysInfo::prettyProductName());
    QString kernel = QSysInfo::kernelType();
    // Indexing the first character of an empty string is out of range, hence the check; "linux"
    // becomes "Linux".
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    facts.kernel = ui::fromQString(kernel + QLatin1Char(' ') + QSysInfo::kernelVersion());
    facts.cpuArch = ui::fromQString(QSysInfo::currentCpuArchitecture());
    // A table that cannot be opened arrives as empty text, so a system without /proc still gets
    // through here.
    facts.cpuModel = cpuModelName(systemTable("/proc/cpuinfo"));
    // The standard library returns 0 here when it cannot tell the number of processors.
    facts.cpuCount = int(std::thread::hardware_concurrency());
    readMemory(systemTable("/proc/meminfo"), facts);
    return facts;
}

// Qt::Window makes this a top-level window although it has a parent; the parent still owns it, so
// it goes with the box at the latest.
EasterWindow::EasterWindow(QWidget* box) : QWidget(box, Qt::Window | Qt::Tool) {
    setObjectName(QStringLiteral("EasterWindow"));
    setWindowTitle(ui::toQString(EasterCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    const int line = fontMetrics().height();
    // Measured from the box's outer edges, as the box appears on the screen.
    const QRect frame = box->frameGeometry();
    // A box 400 pixels wide gives a window of 340, which leaves 30 pixels free on either side.
    resize(frame.width() - 60, 16 * line);
    move(frame.left() + 30, frame.top() + 60);
}

void EasterWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::white);
    const int line = fontMetrics().height();
    const auto& lines = easterLines();
    // The nine lines sit in the middle of the sixteen the window is high.
    int y = (height() - int(lines.size()) * line) / 2;
    // With a line height of 16 the window is 256 high and nine lines take 144, so the first is
    // drawn at y = 56.
    for (const char* text : lines) {
        painter.drawText(QRect(0, y, width(), line), Qt::AlignHCenter, ui::toQString(text));
        y += line;
    }
}

void EasterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

AboutDialog::AboutDialog(QWidget* parent, const PlatformFacts& facts)
    : ui::Dialog(parent, AboutCaption) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addStatic(101, AboutTitleLine, ui::Align::Center));
    layout->addWidget(addStatic(102, AboutVersionLine, ui::Align::Center));
    icon_ = addStatic(AboutIconId, "", ui::Align::Center);
    icon_->setPixmap(ui::programIcon().pixmap(32));
    icon_->setAlignment(Qt::AlignCenter);
    icon_->installEventFilter(this);
    layout->addWidget(icon_);
    // Each control has to be added before setText() and control() can find it by its id.
    for (int id :
         {about_dlg::SystemVersion, about_dlg::Mode, about_dlg::Cpu, about_dlg::FreeResources}) {
        // The static text is the line's format; the box fills it in.
        addStatic(id, aboutFormat(id), ui::Align::Center);
        setText(id, aboutLine(id, facts));
        layout->addWidget(control(id));
    }
    layout->addWidget(addButton(about_dlg::Ok, "&OK", true), 0, Qt::AlignHCenter);
}

void AboutDialog::setupDialog() {
    // Light grey while the box is open; the program's own dialog colour is left alone.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    centerOnScreen();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const auto both = Qt::ShiftModifier | Qt::ControlModifier;
        // Masking with both modifiers lets other keys, such as Alt, be held as well, while Shift
        // or Ctrl alone is not enough.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & both) == both) {
            easter_ = new EasterWindow(this);
            connect(easter_, &QObject::destroyed, this, [this] { easter_ = nullptr; });
            easter_->show();
            // The window manager need not activate a tool window by itself; without
            // the keyboard, Escape would close the box instead.
            easter_->raise();
            easter_->activateWindow();
            easter_->setFocus();
            return true;
        }
    }
    return ui::Dialog::eventFilter(watched, event);
}

} // namespace varno::shell
