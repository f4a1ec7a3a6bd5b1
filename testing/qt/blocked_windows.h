// SPDX-License-Identifier: MIT
#pragma once
// Which windows a modal dialog blocks, as Qt tells each window. Test events reach a
// blocked window all the same, so driving a window cannot show that it is blocked.
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

namespace varno::testing {

class BlockedWindows : public QObject {
public:
    BlockedWindows() { qApp->installEventFilter(this); }
    ~BlockedWindows() override { qApp->removeEventFilter(this); }
    bool blocked(QObject* window) const { return blocked_.contains(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked)
            blocked_.insert(watched);
        else if (event->type() == QEvent::WindowUnblocked)
            blocked_.remove(watched);
        return false;
    }

private:
    QSet<QObject*> blocked_;
};

} // namespace varno::testing
