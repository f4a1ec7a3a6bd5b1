// SPDX-License-Identifier: MIT
#include "ui/arrow_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace varno::ui {

ArrowButton::ArrowButton(ArrowDirection direction, int repeatMs, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
    // A click leaves the keyboard focus where it is, for example in the edit whose value the arrow
    // changes.
    setFocusPolicy(Qt::TabFocus);
    repeat_.setInterval(repeatMs);
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        if (held_)
            emit stepped();
    });
}

// The held state is set before the first step goes out, so a slot that leads to finish() is
// noticed afterwards. The timer starts only when that slot has returned: with repeatMs 100 and a
// quick slot, steps come at about 0, 100 and 200 ms.
void ArrowButton::begin() {
    if (held_)
        return;
    held_ = true;
    setDown(true);
    update();
    emit stepped();
    // The step may have ended the dialog or disabled us; repeat only while still held.
    if (held_)
        repeat_.start();
}

// Release and focus loss can both end the same press; the check lets only the first of them emit
// let().
void ArrowButton::finish() {
    if (!held_)
        return;
    held_ = false;
    repeat_.stop();
    setDown(false);
    update();
    emit let();
}

void ArrowButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    begin();
}

// The repeat follows the left button, wherever the pointer goes meanwhile.
void ArrowButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go of another button while the left one is down does not stop the repeat.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    finish();
}

void ArrowButton::keyPressEvent(QKeyEvent* event) {
    // The keyboard's own repeats of space match neither branch and are dropped, so a held key
    // steps at the timer's pace.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        begin();
    else if (event->key() != Qt::Key_Space)
        QAbstractButton::keyPressEvent(event);
}

void ArrowButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        finish();
    else if (event->key() != Qt::Key_Space)
        QAbstractButton::keyReleaseEvent(event);
}

void ArrowButton::focusOutEvent(QFocusEvent* event) {
    // A message box shown by a step takes the focus; the press is over then.
    finish();
    QAbstractButton::focusOutEvent(event);
}

// A click leaves the focus where it was, so a message box shown by a step may take it
// from another control: the window losing the activation ends the press as well, or the
// step would repeat once the box is closed.
bool ArrowButton::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        finish();
    return QAbstractButton::event(event);
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // The half pixel puts the bevel lines on pixel centres: in a 16 by 12 button they run from 0.5
    // to 15.5 across and from 0.5 to 11.5 down.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = pal.color(QPalette::Button);
    QColor ink = isEnabled() ? pal.color(QPalette::ButtonText)
                             : pal.color(QPalette::Disabled, QPalette::ButtonText);
    QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
    if (held_) {
        // Pressed: the face and the arrow swap colours and the bevel turns in.
        std::swap(face, ink);
        std::swap(light, dark);
    }
    painter.fillRect(rect(), face);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    // A 16 by 12 button gives side 6 and centre (8, 6), so the Up arrow has its tip at (8, 3) and
    // its base from (5, 9) to (11, 9).
    const double side = std::min(w, h) * 0.5;
    const QPointF c(w / 2.0, h / 2.0);
    QPolygonF triangle;
    switch (direction_) {
    case ArrowDirection::Up:
        triangle << QPointF(c.x(), c.y() - side / 2) << QPointF(c.x() - side / 2, c.y() + side / 2)
                 << QPointF(c.x() + side / 2, c.y() + side / 2);
        break;
    case ArrowDirection::Down:
        triangle << QPointF(c.x(), c.y() + side / 2) << QPointF(c.x() - side / 2, c.y() - side / 2)
                 << QPointF(c.x() + side / 2, c.y() - side / 2);
        break;
    case ArrowDirection::Left:
        triangle << QPointF(c.x() - side / 2, c.y()) << QPointF(c.x() + side / 2, c.y() - side / 2)
                 << QPointF(c.x() + side / 2, c.y() + side / 2);
        break;
    case ArrowDirection::Right:
        triangle << QPointF(c.x() + side / 2, c.y()) << QPointF(c.x() - side / 2, c.y() - side / 2)
                 << QPointF(c.x() - side / 2, c.y() + side / 2);
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(triangle);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so 3 is taken off at
        // the right and bottom to leave the same two-pixel margin as at the left and top.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

} // namespace varno::ui
