// SPDX-License-Identifier: MIT
#pragma once
// A small arrow button drawn in code: one step when pressed, then one step per repeat
// interval while the left mouse button stays down, and a sunken, inverted look while
// pressed. The repeat runs on a timer, so the dialog's event loop keeps running.
#include <QAbstractButton>
#include <QTimer>

#include "ui/control_host.h"

namespace varno::ui {

class ArrowButton : public QAbstractButton {
    Q_OBJECT
public:
    ArrowButton(ArrowDirection direction, int repeatMs, QWidget* parent = nullptr);

    ArrowDirection direction() const { return direction_; }
    int repeatInterval() const { return repeat_.interval(); }
    bool held() const { return held_; }
    QSize sizeHint() const override { return {16, 12}; }

signals:
    // Once per press and once per repeat.
    void stepped();
    // The press that made the steps has ended.
    void let();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void begin();
    void finish();

    ArrowDirection direction_;
    QTimer repeat_;
    bool held_ = false;
};

} // namespace varno::ui
