// SPDX-License-Identifier: MIT
#include "ui/program_look.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace varno::ui {

namespace {

// Two chevrons pointing the way the hidden items lie, in the text colour.
QPixmap overflowArrow(int size, const QColor& color, bool rightToLeft) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (rightToLeft) {
        // Together with the scale this turns x into size - x, so a tip at 7.04 of 16 lands at 8.96
        // and points left. Without the shift the mirrored picture would fall outside the pixmap.
        painter.translate(size, 0);
        painter.scale(-1, 1);
    }
    // An eighth of the size, so 2 pixels at 16 and 4 at 32, and at least one pixel for very small
    // pictures.
    QPen pen(color, std::max(1.0, size / 8.0));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal s = size;
    for (const qreal left : {s * 0.22, s * 0.50}) {
        QPainterPath chevron;
        chevron.moveTo(left, s * 0.28);
        chevron.lineTo(left + s * 0.22, s * 0.50);
        chevron.lineTo(left, s * 0.72);
        painter.drawPath(chevron);
    }
    return pixmap;
}

} // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    // The caller may pass neither widget nor option, so the direction falls back step by step to
    // the application's.
    const Qt::LayoutDirection direction = widget   ? widget->layoutDirection()
                                          : option ? option->direction
                                                   : QApplication::layoutDirection();
    const bool rightToLeft = direction == Qt::RightToLeft;
    QIcon arrow;
    for (const int size : {16, 32})
        arrow.addPixmap(overflowArrow(size, palette.color(QPalette::ButtonText), rightToLeft));
    return arrow;
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // The platform's style paints the whole button first, because the ring must lie on top of it.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    painter->save();
    // The Active group is named outright, so the ring's colour does not depend on the palette's
    // current group.
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), FocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the path: half its width inside the inset rectangle.
    const qreal edge = FocusRingInset + FocusRingWidth / 2.0;
    // With an inset of 3 and a width of 2 the path runs 4 pixels inside the edge, and the ring
    // covers 3 to 5. QRectF keeps the full width: a button 100 wide gets a path from 4 to 96.
    painter->drawRect(QRectF(option->rect).adjusted(edge, edge, -edge, -edge));
    painter->restore();
}

void applyProgramLook() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new ProgramStyle);
}

} // namespace varno::ui
