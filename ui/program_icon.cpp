// SPDX-License-Identifier: MIT
#include "ui/program_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/control_host.h"

namespace varno::ui {

// A football seen from the side, tilted, with its white stripes and laces.
QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.translate(s / 2, s / 2);
    painter.rotate(-35);

    const QRectF ball(-s * 0.47, -s * 0.27, s * 0.94, s * 0.54);
    QPainterPath outline;
    // Pointed ends: two arcs meeting at the tips rather than a plain ellipse.
    outline.moveTo(ball.left(), 0);
    outline.cubicTo(ball.left() + s * 0.18, ball.top() - s * 0.02, ball.right() - s * 0.18,
                    ball.top() - s * 0.02, ball.right(), 0);
    outline.cubicTo(ball.right() - s * 0.18, ball.bottom() + s * 0.02, ball.left() + s * 0.18,
                    ball.bottom() + s * 0.02, ball.left(), 0);
    painter.setPen(QPen(QColor(60, 30, 10), std::max(1.0, s / 32)));
    painter.setBrush(QColor(140, 70, 25));
    painter.drawPath(outline);

    if (size >= 24) {
        // The stripes near the tips.
        painter.setPen(QPen(Qt::white, s / 22));
        for (qreal x : {-s * 0.30, s * 0.30})
            painter.drawLine(QPointF(x, -s * 0.16), QPointF(x, s * 0.16));
    }
    // The laces: a seam along the middle and short stitches across it.
    const qreal lace = std::max(1.0, s / 20);
    painter.setPen(QPen(Qt::white, lace, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-s * 0.15, 0), QPointF(s * 0.15, 0));
    const int stitches = size >= 24 ? 4 : 2;
    for (int i = 0; i < stitches; ++i) {
        const qreal x = -s * 0.12 + i * (s * 0.24 / (stitches - 1));
        painter.drawLine(QPointF(x, -s * 0.07), QPointF(x, s * 0.07));
    }
    return pixmap;
}

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 24, 32, 48, 64, 128})
            made.addPixmap(programIconPixmap(size));
        return made;
    }();
    return icon;
}

QLabel* addProgramIcon(ControlHost& host, int x, int y, int width, int height) {
    QLabel* label = host.addStatic(ProgramIconId, "");
    host.place(ProgramIconId, x, y, width, height);
    const QSize room = label->size();
    label->setPixmap(programIcon().pixmap(std::min(room.width(), room.height())));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace varno::ui
