// SPDX-License-Identifier: MIT
#include "ui/control_host.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "core/text_case.h"
#include "ui/arrow_button.h"
#include "ui/combo_box.h"
#include "ui/edit_field.h"
#include "ui/picture_validator.h"
#include "ui/tab_stop_delegate.h"
#include "ui/text_codec.h"

namespace varno::ui {

namespace {

// Marks edits whose text is kept in capitals, also when the program sets it.
constexpr const char* UpperCaseProperty = "varnoUpperCase";

// Letter by letter within the files' code page, by the program's one case rule: a letter
// without a capital there (the micro sign's is Greek, ß has none) stays as it is, so
// capitals never cost a character and a text never grows.
QString capitals(const QString& text) {
    QString result = text;
    // A character outside the code page is skipped before the conversion, so the [0] below reads
    // the byte of a character known to have one.
    for (QChar& c : result)
        if (const QString one(c); representable(one))
            c = toQString(std::string(1, upperCase1252(fromQString(one)[0])))[0];
    return result;
}

// Refuses nothing: it rewrites the input in place, so small letters that are typed or pasted turn
// into capitals. The cursor position can stay as it is because capitals() keeps the length.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = capitals(input);
        return Acceptable;
    }
};

Qt::Alignment toQt(Align align) {
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

// Turns focus events of the controls into notifications.
class ControlHost::FocusWatcher : public QObject {
public:
    explicit FocusWatcher(ControlHost* host) : host_(host) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // idOf() gives 0 for a widget it does not know, so a control registered under id 0
            // would send no focus notifications.
            int id = host_->idOf(qobject_cast<QWidget*>(watched));
            if (id != 0)
                host_->notify(id, event->type() == QEvent::FocusIn ? Notify::SetFocus
                                                                   : Notify::KillFocus);
        }
        // False passes the event on; returning true would keep the control from seeing its own
        // focus change.
        return false;
    }

private:
    ControlHost* host_;
};

ControlHost::~ControlHost() {
    // The Qt base destroys the controls after this part is gone: nothing may call back.
    for (auto& c : connections_)
        QObject::disconnect(c);
    for (auto& [id, widget] : controls_)
        if (widget && focusWatcher_)
            widget->removeEventFilter(focusWatcher_);
    // The watcher is created without a parent, so the host has to delete it. When no control was
    // registered the pointer is null and the delete does nothing.
    delete focusWatcher_;
}

// Each control comes through here, whether made by an add method or adopted. An id used twice
// leaves the newer widget in the table: control() and idOf() no longer find the older one, though
// its signals still report the same id.
void ControlHost::registerControl(int id, QWidget* widget) {
    controls_[id] = widget;
    widget->setObjectName(QStringLiteral("id%1").arg(id));
    watchFocus(id, widget);
}

void ControlHost::watchFocus(int, QWidget* widget) {
    // One watcher, made for the first control, serves the whole host; it finds the id again from
    // the widget at each event.
    if (!focusWatcher_)
        focusWatcher_ = new FocusWatcher(this);
    widget->installEventFilter(focusWatcher_);
}

// Searches the table backwards, from widget to id. The result 0 means "not registered", which is
// why 0 is no usable control id.
int ControlHost::idOf(const QWidget* widget) const {
    for (const auto& [id, w] : controls_)
        if (w == widget)
            return id;
    return 0;
}

QPushButton* ControlHost::addButton(int id, std::string_view text, bool isDefault) {
    auto* button = new QPushButton(toQString(text), controlParent());
    button->setDefault(isDefault);
    // In a QDialog an auto-default button becomes the default when it gets the focus. With that
    // off, Enter stays with the button marked by isDefault.
    button->setAutoDefault(false);
    registerControl(id, button);
    // The lambda keeps a plain pointer to the host, while the connection belongs to the button,
    // which lives longer than this part of the dialog. Storing the connection lets the destructor
    // cut it; a new connection that captures the host must be stored too.
    connections_.push_back(
        QObject::connect(button, &QPushButton::clicked, button, [this, id] { command(id); }));
    return button;
}

EditField* ControlHost::addEdit(int id, int maxLength, bool upperCase, Align align) {
    auto* edit = new EditField(controlParent());
    // Zero or less leaves Qt's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // Two marks are needed: the rules handle what the user enters, and the property tells
    // setText() to convert what the program sets, since QLineEdit::setText() does not ask a
    // validator.
    if (upperCase) {
        edit->setRules(new UpperCaseValidator(edit));
        edit->setProperty(UpperCaseProperty, true);
    }
    edit->setAlignment(toQt(align) | Qt::AlignVCenter);
    registerControl(id, edit);
    // textChanged also fires when setText() alters the text, so a handler of Notify::Changed that
    // sets the same field is entered again until the text stops changing.
    connections_.push_back(QObject::connect(edit, &QLineEdit::textChanged, edit,
                                            [this, id] { notify(id, Notify::Changed); }));
    connections_.push_back(QObject::connect(edit, &EditField::characterRefused, edit,
                                            [this, id] { refusedInput(id); }));
    return edit;
}

void ControlHost::refusedInput(int) {
    QApplication::beep();
}

// Does nothing when the id belongs to no EditField.
void ControlHost::setPicture(int id, std::string_view picture) {
    if (auto* edit = qobject_cast<EditField*>(control(id))) {
        edit->setRules(new PictureValidator(picture, edit));
        // The picture replaces the capitals rule as well: from here on setText() stores the text
        // in the case it was given.
        edit->setProperty(UpperCaseProperty, false);
    }
}

// An edit without a picture counts as complete, as it has nothing to fail; an id that is no
// EditField counts as incomplete.
bool ControlHost::pictureComplete(int id) const {
    auto* edit = qobject_cast<EditField*>(control(id));
    if (!edit)
        return false;
    auto* picture = qobject_cast<const PictureValidator*>(edit->rules());
    return picture ? picture->isComplete(edit->text()) : true;
}

QLabel* ControlHost::addStatic(int id, std::string_view text, Align align) {
    auto* label = new QLabel(toQString(text), controlParent());
    label->setAlignment(toQt(align) | Qt::AlignVCenter);
    // Otherwise QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    // Statics in resources carry '&' for mnemonics only when they label a control; our
    // texts are shown as given.
    registerControl(id, label);
    return label;
}

namespace {

// Tab enters a radio group at its checked button (its first when none is checked), so
// that the arrow keys then move the check along the group, as users expect of radio
// groups; the other buttons are reached by the arrows alone.
void keepCheckedRadioAsTabStop(QButtonGroup* group) {
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (!stop || !stop->isEnabled()) {
        // A disabled button takes no focus: the group would be skipped altogether.
        auto enabled = std::find_if(buttons.begin(), buttons.end(),
                                    [](const QAbstractButton* b) { return b->isEnabled(); });
        // With every button disabled, the stop stays at the checked button or at null. enable()
        // runs this function again, so the group gets a usable stop once a button is enabled.
        stop = enabled != buttons.end() ? *enabled : stop;
    }
    for (QAbstractButton* button : buttons) {
        // Just the Tab bit changes, so clicks and arrow keys still give focus. StrongFocus, 11,
        // becomes 10 for a button that is not the stop, and a later pass that chooses it makes it
        // 11 again.
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

QRadioButton* ControlHost::addRadio(int id, std::string_view text, int group) {
    auto* radio = new QRadioButton(toQString(text), controlParent());
    // The first radio of a group number inserts a null entry here, and the assignment below fills
    // it through the reference. Later radios with the same number join that QButtonGroup and
    // exclude each other.
    auto& buttons = radioGroups_[group];
    if (!buttons) {
        buttons = new QButtonGroup(controlParent());
        QButtonGroup* created = buttons;
        connections_.push_back(QObject::connect(created, &QButtonGroup::buttonToggled, created,
                                                [created] { keepCheckedRadioAsTabStop(created); }));
    }
    buttons->addButton(radio, id);
    // A new radio arrives with its own Tab stop, so the stops are worked out again after each
    // addition and not just when the check moves.
    keepCheckedRadioAsTabStop(buttons);
    registerControl(id, radio);
    // clicked comes from the user's action and not from setChecked(), so a dialog can load its
    // initial state without receiving Notify::Clicked. The check boxes below work alike.
    connections_.push_back(QObject::connect(radio, &QRadioButton::clicked, radio,
                                            [this, id] { notify(id, Notify::Clicked); }));
    return radio;
}

QCheckBox* ControlHost::addCheck(int id, std::string_view text) {
    auto* check = new QCheckBox(toQString(text), controlParent());
    registerControl(id, check);
    connections_.push_back(QObject::connect(check, &QCheckBox::clicked, check,
                                            [this, id] { notify(id, Notify::Clicked); }));
    return check;
}

QGroupBox* ControlHost::addGroup(int id, std::string_view text) {
    auto* group = new QGroupBox(toQString(text), controlParent());
    registerControl(id, group);
    // Controls are placed over the box, not inside it; it must not take their clicks.
    group->lower();
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

ComboBox* ControlHost::addCombo(int id, bool sorted) {
    auto* combo = new ComboBox(controlParent());
    // This policy governs entries the user adds to an editable combo, not insertItem(). addItem()
    // therefore reads the property set below and finds the sorted place itself.
    if (sorted)
        combo->setInsertPolicy(QComboBox::InsertAlphabetically);
    combo->setProperty("varnoSorted", sorted);
    registerControl(id, combo);
    // activated reports a choice by the user, even of the entry already selected; a selection made
    // by the program does not send it.
    connections_.push_back(QObject::connect(combo, &QComboBox::activated, combo,
                                            [this, id] { notify(id, Notify::SelChange); }));
    // ComboBox emits droppedDown before the list opens, so a handler of Notify::DropDown can still
    // fill it; closedUp follows after the list is hidden.
    connections_.push_back(QObject::connect(combo, &ComboBox::droppedDown, combo,
                                            [this, id] { notify(id, Notify::DropDown); }));
    connections_.push_back(QObject::connect(combo, &ComboBox::closedUp, combo,
                                            [this, id] { notify(id, Notify::CloseUp); }));
    return combo;
}

QListWidget* ControlHost::addList(int id, std::vector<int> tabStops, bool sorted) {
    auto* list = new QListWidget(controlParent());
    list->setItemDelegate(new TabStopDelegate(std::move(tabStops), list));
    list->setSortingEnabled(sorted);
    // Qt may then measure one row and use its height for the rest, so rows of differing heights
    // would be laid out wrongly.
    list->setUniformItemSizes(true);
    registerControl(id, list);
    // Unlike a combo's activated, itemSelectionChanged also fires for changes made in code. The
    // methods below that fill, clear or select therefore block the list's signals, and a direct
    // change to the widget would send Notify::SelChange.
    connections_.push_back(
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, id, list] {
            if (!list->signalsBlocked())
                notify(id, Notify::SelChange);
        }));
    connections_.push_back(QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                                            [this, id] { notify(id, Notify::DblClick); }));
    return list;
}

ArrowButton* ControlHost::addArrow(int id, ArrowDirection direction, int repeatMs) {
    auto* arrow = new ArrowButton(direction, repeatMs, controlParent());
    registerControl(id, arrow);
    // Each step arrives as an ordinary command, so command() runs again and again while the button
    // is held. Notify::Released comes once at the end, the place for work that should wait for the
    // final value.
    connections_.push_back(
        QObject::connect(arrow, &ArrowButton::stepped, arrow, [this, id] { command(id); }));
    connections_.push_back(QObject::connect(arrow, &ArrowButton::let, arrow,
                                            [this, id] { notify(id, Notify::Released); }));
    return arrow;
}

// Moving a widget to a new parent hides it, so one that was visible needs show() afterwards. Only
// focus changes are reported for an adopted widget; its other signals are left to the caller.
void ControlHost::adopt(int id, QWidget* widget) {
    widget->setParent(controlParent());
    registerControl(id, widget);
}

// Dialog units are quarters of the average character width and eighths of the character height.
// With a character of 6 by 13 pixels, 50 by 14 units give 50*6/4 = 75 by 14*13/8 = 22 pixels.
// Multiplying before dividing keeps the rounding loss under one pixel. The parent's font counts,
// so it must be set before place() is called.
QRect ControlHost::toPixels(const QRect& du) const {
    const QFontMetrics fm = controlParent()->fontMetrics();
    const int bx = fm.averageCharWidth(), by = fm.height();
    return {du.x() * bx / 4, du.y() * by / 8, du.width() * bx / 4, du.height() * by / 8};
}

void ControlHost::place(int id, int x, int y, int width, int height) {
    if (QWidget* w = control(id))
        w->setGeometry(toPixels(QRect(x, y, width, height)));
}

// Gives null for an unknown id; the methods that use it test for that and then do nothing or
// return a neutral value.
QWidget* ControlHost::control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

std::vector<int> ControlHost::controlIds() const {
    std::vector<int> ids;
    for (const auto& [id, w] : controls_)
        ids.push_back(id);
    return ids;
}

std::string ControlHost::text(int id) const {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return fromQString(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return fromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return fromQString(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return fromQString(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return fromQString(combo->currentText());
    // A list can keep a current item that is no longer selected, so both are tested; without a
    // selection the text is empty.
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->currentItem() && list->currentItem()->isSelected()
                   ? fromQString(list->currentItem()->text())
                   : std::string();
    // A widget of another kind, such as an adopted one, carries its text in the window title,
    // where setText() puts it.
    if (w)
        return fromQString(w->windowTitle());
    return {};
}

void ControlHost::setText(int id, std::string_view text) {
    QWidget* w = control(id);
    const QString q = toQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QString shown = edit->property(UpperCaseProperty).toBool() ? capitals(q) : q;
        // Text beyond the field's limit is cut off, so text() may return less than was set.
        edit->setText(shown.left(edit->maxLength()));
        // Qt leaves the cursor at the end, which scrolls a long text to its end.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(q);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(q);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(q);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A fixed list can only show one of its entries: a text that is not found gives index -1
        // and leaves nothing selected.
        if (combo->isEditable())
            combo->setEditText(q);
        else
            combo->setCurrentIndex(combo->findText(q, Qt::MatchExactly));
    } else if (w) {
        w->setWindowTitle(q);
    }
}

// Reads an unsigned decimal number with optional spaces around it: " 42 " gives 42, while an empty
// text, "4 2" and "-1" fail. On failure the caller's value is left untouched.
bool ControlHost::number(int id, unsigned& value) const {
    const std::string t = text(id);
    std::size_t begin = t.find_first_not_of(' ');
    std::size_t end = t.find_last_not_of(' ');
    if (begin == std::string::npos)
        return false;
    unsigned long long v = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(t[i] - '0');
        // Tested after every digit, so v never exceeds 32 bits before the next multiplication and
        // cannot overflow its 64. 4294967295 is accepted and 4294967296 is refused.
        if (v > 0xFFFFFFFFull)
            return false;
    }
    value = static_cast<unsigned>(v);
    return true;
}

bool ControlHost::isChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

void ControlHost::setChecked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    if (!button)
        return;
    // Unchecking one radio of an exclusive group needs the group's exclusivity off.
    QButtonGroup* group = button->group();
    if (!checked && group && group->exclusive()) {
        group->setExclusive(false);
        // The group's toggle handler runs here too and, with nothing checked, moves the Tab stop
        // to the first enabled button.
        button->setChecked(false);
        group->setExclusive(true);
    } else {
        button->setChecked(checked);
    }
}

bool ControlHost::isEnabled(int id) const {
    QWidget* w = control(id);
    // Qt also reports a control as disabled while its parent is disabled, whatever enable() last
    // set.
    return w && w->isEnabled();
}

void ControlHost::enable(int id, bool enabled) {
    QWidget* w = control(id);
    if (!w)
        return;
    w->setEnabled(enabled);
    // If the checked radio is disabled, the Tab stop passes to the first enabled one; when it is
    // enabled again, the stop returns.
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->group())
        keepCheckedRadioAsTabStop(radio->group());
}

bool ControlHost::isShown(int id) const {
    QWidget* w = control(id);
    // isHidden() asks about the control itself. isVisible() would be false for every control while
    // the dialog is not yet on screen.
    return w && !w->isHidden();
}

void ControlHost::show(int id, bool shown) {
    if (QWidget* w = control(id))
        w->setVisible(shown);
}

void ControlHost::focus(int id) {
    if (QWidget* w = control(id))
        w->setFocus(Qt::OtherFocusReason);
}

// A combo takes part only when it is editable, as otherwise it has no line edit.
void ControlHost::selectAll(int id) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(id)))
        selectWholeText(*edit);
    else if (auto* combo = qobject_cast<QComboBox*>(control(id)); combo && combo->lineEdit())
        selectWholeText(*combo->lineEdit());
}

int ControlHost::focusedId() const {
    // The window's own focus child: also right while the window is not the active one.
    QWidget* f = controlParent()->window()->focusWidget();
    while (f) {
        if (int id = idOf(f))
            return id;
        f = f->parentWidget(); // e.g. the line edit inside an editable combo
    }
    // Reached when nothing has the focus or when neither the focused widget nor a parent of it is
    // registered.
    return 0;
}

void ControlHost::clearItems(int id) {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Emptying the box changes its selection; the blocker keeps that from reaching the dialog
        // and gives the signals back at the end of the block.
        QSignalBlocker block(combo);
        combo->clear();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QSignalBlocker block(list);
        list->clear();
    }
}

// Returns the row the text went to, which in a sorted control need not be the last, or -1 when the
// control holds no items.
int ControlHost::addItem(int id, std::string_view text) {
    QWidget* w = control(id);
    const QString q = toQString(text);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QSignalBlocker block(combo);
        int at = combo->count();
        if (combo->property("varnoSorted").toBool()) {
            // Byte order of the Windows-1252 text, as the sorted lists keep names.
            at = 0;
            while (at < combo->count() && fromQString(combo->itemText(at)) <= std::string(text))
                ++at;
        }
        // Qt selects the first entry put into an empty combo. If nothing was selected before, that
        // is undone; an existing selection is shifted by Qt when the new entry lands above it.
        int keep = combo->currentIndex();
        combo->insertItem(at, q);
        if (keep < 0)
            combo->setCurrentIndex(-1);
        return at;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QSignalBlocker block(list);
        int at = list->count();
        if (list->isSortingEnabled()) {
            // Passing equal texts puts a duplicate after its twins: "Colts" added to "Bears",
            // "Colts", "Jets" goes to row 2. Bytes are compared, so capitals sort ahead of small
            // letters.
            at = 0;
            while (at < list->count() && fromQString(list->item(at)->text()) <= std::string(text))
                ++at;
            // With sorting on, the list would choose the row by its own comparison, and the
            // returned row could be wrong.
            list->setSortingEnabled(false);
            list->insertItem(at, q);
            list->setSortingEnabled(true);
        } else {
            list->insertItem(at, q);
        }
        return at;
    }
    return -1;
}

// The selection may move or vanish with the row, and no notification tells of it; callers that
// depend on it should read selectedIndex() afterwards.
void ControlHost::removeItem(int id, int index) {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QSignalBlocker block(combo);
        combo->removeItem(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QSignalBlocker block(list);
        // takeItem() hands the item over to the caller, so it must be deleted; for an index
        // outside the list it gives null, and nothing happens.
        delete list->takeItem(index);
    }
}

int ControlHost::itemCount(int id) const {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->count();
    return 0;
}

std::string ControlHost::itemText(int id, int index) const {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return index >= 0 && index < combo->count() ? fromQString(combo->itemText(index))
                                                    : std::string();
    // item() gives null outside the list, so the range is tested before the text is read.
    if (auto* list = qobject_cast<QListWidget*>(w))
        return index >= 0 && index < list->count() ? fromQString(list->item(index)->text())
                                                   : std::string();
    return {};
}

// Compares whole texts with case and returns the first of several equal ones, or -1. A control
// without items has a count of 0, so it ends at -1 as well.
int ControlHost::findItem(int id, std::string_view text) const {
    for (int i = 0, n = itemCount(id); i < n; ++i)
        if (itemText(id, i) == text)
            return i;
    return -1;
}

int ControlHost::selectedIndex(int id) const {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // The selection is asked, not the current row, which can remain set when nothing is
        // selected.
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    return -1;
}

void ControlHost::setSelectedIndex(int id, int index) {
    QWidget* w = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QSignalBlocker block(list);
        // The old selection is cleared first, so an index outside the list, such as -1, leaves no
        // row selected and no current row.
        list->clearSelection();
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
            list->item(index)->setSelected(true);
        } else {
            list->setCurrentRow(-1);
        }
        list->viewport()->update();
    }
}

} // namespace varno::ui
