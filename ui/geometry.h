// SPDX-License-Identifier: MIT
#pragma once
// The layouts' rectangles (core/rect.h) as Qt's and back.
#include <QRect>

#include "core/rect.h"

namespace varno::ui {

inline QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

inline Rect fromQRect(const QRect& r) {
    return rectAt(r.x(), r.y(), r.width(), r.height());
}

} // namespace varno::ui
