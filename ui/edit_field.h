// SPDX-License-Identifier: MIT
#pragma once
// The program's edit field. Its text ends up in files and printouts as one Windows-1252
// byte per character, so whatever the user types, pastes, drops or composes that holds a
// character outside that code page is refused whole, as a picture mask refuses what
// cannot match, and the field says so with characterRefused(). Text the program sets is
// never altered by this.
//
// The refusal sits in front of the field's validator. The field's own rules (capitals, a
// picture) go in with setRules(); a validator set the plain Qt way is taken behind the
// refusal before the next event reaches the field, so no validator can bypass it.
#include <QLineEdit>
#include <QPointer>

namespace varno::ui {

class EditField : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    ~EditField() override;

    // The validator of the field's own rules, shown only text the code page holds; the
    // field takes it and deletes the one it replaces. nullptr: no rules.
    void setRules(QValidator* rules);
    const QValidator* rules() const;

signals:
    // Once per refused keystroke, paste, drop or composition.
    void characterRefused();

protected:
    bool event(QEvent* event) override;
    // Tab selects the whole text with the cursor at its start, so a long text shows its
    // beginning.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class CodePageGuard;
    void keepGuardInFront();
    void takeRejection();
    bool wholeTextSelected() const;

    QPointer<CodePageGuard> guard_;
    // The whole text was selected from its start when the focus left, and nothing moved
    // the cursor since.
    bool resumeAtEnd_ = false;
};

// Selects the whole text with the cursor at its start, so that its beginning is what a
// field too narrow for it shows.
void selectWholeText(QLineEdit& edit);

} // namespace varno::ui
