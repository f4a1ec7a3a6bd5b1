// SPDX-License-Identifier: MIT
#include "ui/edit_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QValidator>
#include <utility>

#include "ui/text_codec.h"

namespace varno::ui {

// Refuses text the code page cannot hold before the rules see it, and also what the
// rules would turn into such text, and remembers that it was this refusal (not the
// rules', nor the length limit's) until the field asks.
class EditField::CodePageGuard : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        refused_ = false;
        if (!representable(input)) {
            refused_ = true;
            return Invalid;
        }
        if (!rules_)
            return Acceptable;
        const State state = rules_->validate(input, pos);
        if (state != Invalid && !representable(input)) {
            refused_ = true;
            return Invalid;
        }
        return state;
    }

    void fixup(QString& input) const override {
        if (rules_)
            rules_->fixup(input);
    }

    const QValidator* rules() const { return rules_; }
    void setRules(const QValidator* rules) { rules_ = rules; }

    // True when the last validation was refused for the code page; reading clears it.
    bool takeRefusal() const { return std::exchange(refused_, false); }

private:
    QPointer<const QValidator> rules_;
    mutable bool refused_ = false;
};

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    guard_ = new CodePageGuard(this);
    setValidator(guard_);
    connect(this, &QLineEdit::inputRejected, this, &EditField::takeRejection);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { resumeAtEnd_ = false; });
}

EditField::~EditField() = default;

void EditField::setRules(QValidator* rules) {
    keepGuardInFront();
    const QValidator* old = guard_->rules();
    guard_->setRules(rules);
    if (old && old != rules && old->parent() == this)
        delete old;
}

const QValidator* EditField::rules() const {
    // A validator set the plain way and not yet taken behind the guard is the rules too.
    if (validator() != guard_)
        return validator();
    return guard_->rules();
}

void EditField::keepGuardInFront() {
    const QValidator* current = validator();
    if (guard_ && current == guard_)
        return;
    CodePageGuard* old = guard_;
    guard_ = new CodePageGuard(this);
    guard_->setRules(current);
    setValidator(guard_);
    delete old;
}

void EditField::takeRejection() {
    if (guard_ && guard_->takeRefusal())
        emit characterRefused();
}

bool EditField::event(QEvent* event) {
    // Every way the user changes the text starts with one of these.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
        keepGuardInFront();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

bool EditField::wholeTextSelected() const {
    return !text().isEmpty() && selectedText().size() == text().size();
}

void EditField::focusInEvent(QFocusEvent* event) {
    const bool resume = std::exchange(resumeAtEnd_, false);
    QLineEdit::focusInEvent(event);
    const int length = static_cast<int>(text().size());
    if (wholeTextSelected() && cursorPosition() == length)
        selectWholeText(*this);
    else if (resume && event->reason() != Qt::MouseFocusReason && !hasSelectedText())
        setCursorPosition(length);
}

void EditField::focusOutEvent(QFocusEvent* event) {
    const bool wholeFromStart = wholeTextSelected() && cursorPosition() == 0;
    QLineEdit::focusOutEvent(event);
    // Qt drops the selection here and leaves the cursor at the start, where it was only
    // for the view's sake: typing after the program gives the focus back goes on at the
    // end, as after Qt's own select-all.
    resumeAtEnd_ = wholeFromStart && !hasSelectedText();
}

void selectWholeText(QLineEdit& edit) {
    const int length = static_cast<int>(edit.text().size());
    edit.setSelection(length, -length);
}

} // namespace varno::ui
