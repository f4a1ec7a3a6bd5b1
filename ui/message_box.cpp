// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>

#include "ui/text_codec.h"

namespace varno::ui {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toQtButton(Answer answer) {
    switch (answer) {
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Answer answerFor(QMessageBox::StandardButton button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return Answer::Cancel;
    case MessageButtons::YesNo:
        return Answer::No;
    case MessageButtons::Ok:
        break;
    }
    return Answer::Ok;
}

namespace {

// Room beside the caption for the title bar's icon and its window buttons.
constexpr int CaptionRoom = 120;

// A box grows to show its whole caption, as it does on the desktop the program came from.
// Qt sizes a box by its text alone and ignores a minimum width, so a spacer across the
// box's grid holds it open. The title bar's font is the window manager's; the bold form
// of the box's own font stands in for it.
void widenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + CaptionRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The program breaks its longer texts into lines itself. Qt wraps a text again at half
// the screen's width, which on a small or scaled desktop splits those lines in two; so
// the text is given room for its widest line, as far as the screen has it.
void keepProgramLines(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (const QScreen* screen = box.screen())
        widest = std::min(widest, screen->availableGeometry().width() * 3 / 4);
    label->setMinimumWidth(widest);
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    // A box without a caption has a blank title bar. The platform fills an empty window
    // title with the application's name, so a blank one is a single space.
    box->setWindowTitle(message.caption.empty() ? QStringLiteral(" ") : toQString(message.caption));
    QString text = toQString(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    keepProgramLines(*box, text);
    box->setIcon(toQtIcon(message.icon));
    const QMessageBox::StandardButtons buttons = toQtButtons(message.buttons);
    box->setStandardButtons(buttons);
    // A default the box does not have falls back to its first button, as on any box.
    QMessageBox::StandardButton def = toQtButton(message.defaultButton);
    if (!(buttons & def))
        def = message.buttons == MessageButtons::YesNo ||
                      message.buttons == MessageButtons::YesNoCancel
                  ? QMessageBox::Yes
                  : QMessageBox::Ok;
    box->setDefaultButton(def);
    if (buttons & QMessageBox::Cancel)
        box->setEscapeButton(QMessageBox::Cancel);
    else if (message.buttons == MessageButtons::Ok)
        box->setEscapeButton(QMessageBox::Ok);
    widenForCaption(*box);
    return box;
}

Answer runMessageBox(const Message& message, QWidget* parent) {
    auto box = buildMessageBox(message, parent);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    return answerFor(clicked ? box->standardButton(clicked) : QMessageBox::NoButton,
                     message.buttons);
}

} // namespace varno::ui
