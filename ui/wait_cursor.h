// SPDX-License-Identifier: MIT
#pragma once
// The wait cursor for the length of a scope.
#include <QApplication>
#include <QCursor>

namespace varno::ui {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace varno::ui
