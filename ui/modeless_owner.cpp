// SPDX-License-Identifier: MIT
#include "ui/modeless_owner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace varno::ui {

namespace {

const char* const WatchName = "varno_owner_watch";

// Lives on the window and watches its owner for the hide that comes before its end, and
// the window itself for where its frame last stood on the screen.
class OwnerWatch : public QObject {
public:
    explicit OwnerWatch(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(WatchName));
        window_.installEventFilter(this);
    }

    void passTo(QWidget* owner) {
        if (owner == owner_ && window_.parentWidget() == owner)
            return;
        if (owner_)
            owner_->removeEventFilter(this);
        if (window_.parentWidget() != owner)
            reparent(owner);
        owner_ = owner;
        if (owner_)
            owner_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if ((event->type() == QEvent::Move || event->type() == QEvent::Show) &&
                window_.isVisible() && !window_.isMinimized())
                framed(event->type() == QEvent::Move && event->spontaneous());
        } else if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous() &&
                   owner_->parentWidget() != nullptr) {
            passTo(owner_->parentWidget());
        }
        return false;
    }

private:
    // A new parent makes a new native window, which the window system frames anew: put
    // where its frame stood, it keeps its place on the screen. A minimised window's own
    // idea of its place is not to be trusted, so it comes back, restored, where it last
    // showed.
    void reparent(QWidget* owner) {
        const bool minimised = window_.isMinimized();
        const QPoint corner = minimised && corner_ ? *corner_ : window_.frameGeometry().topLeft();
        const QSize size = window_.size();
        const Qt::WindowStates state = window_.windowState() & ~Qt::WindowMinimized;
        const bool shown = !window_.isHidden();
        window_.setParent(owner, window_.windowFlags());
        window_.resize(size);
        window_.move(corner);
        window_.setWindowState(state);
        // Until the new frame is there, the window system may put the window's inside
        // where its frame belongs: once framed, it goes back to its corner.
        pendingCorner_ = corner;
        if (shown)
            window_.show();
    }

    // `byWindowSystem`: the window system moved it (its frame known by then).
    void framed(bool byWindowSystem) {
        const QPoint corner = window_.frameGeometry().topLeft();
        if (pendingCorner_ && byWindowSystem) {
            const QPoint wanted = *pendingCorner_;
            pendingCorner_.reset();
            if (corner != wanted) {
                window_.move(wanted);
                return;
            }
        }
        if (!pendingCorner_)
            corner_ = corner;
    }

    QWidget& window_;
    QPointer<QWidget> owner_;
    std::optional<QPoint> corner_;
    std::optional<QPoint> pendingCorner_;
};

} // namespace

QWidget* modelessOwner(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return fallback;
}

void passWindowTo(QWidget& window, QWidget* owner) {
    auto* watch = dynamic_cast<OwnerWatch*>(
        window.findChild<QObject*>(QLatin1String(WatchName), Qt::FindDirectChildrenOnly));
    if (watch == nullptr)
        watch = new OwnerWatch(window);
    watch->passTo(owner);
}

} // namespace varno::ui
