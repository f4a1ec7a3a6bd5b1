// SPDX-License-Identifier: MIT
#pragma once
// What dialogs and windows share: child controls known by their numeric ids, text in
// Windows-1252, and one place where every button command and control notification of
// the children arrives. Dialogs and windows inherit it next to their Qt base class.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QRect>
#include <QWidget>

#include "ui/edit_field.h"

class QPushButton;
class QLineEdit;
class QLabel;
class QRadioButton;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QButtonGroup;

namespace varno::ui {

class ArrowButton;
class ComboBox;

// Notifications a control sends to its dialog or window besides a button command.
enum class Notify {
    Clicked,   // radio button or check box clicked by the user (its state already changed)
    Changed,   // edit text changed (by the user or the program)
    SetFocus,  // the control got the keyboard focus
    KillFocus, // the control lost the keyboard focus (focusedId() is the new owner)
    SelChange, // list or combo selection changed by the user
    DblClick,  // list item double-clicked
    DropDown,  // combo list opened
    CloseUp,   // combo list closed
    Released,  // arrow button released after its steps
};

enum class Align { Left, Center, Right };
enum class ArrowDirection { Up, Down, Left, Right };

class ControlHost {
public:
    virtual ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // --- building (controls are children of controlParent(); place them with place()
    // or put control(id) into any Qt layout) ---
    QPushButton* addButton(int id, std::string_view text, bool isDefault = false);
    // maxLength 0: no limit beyond Qt's. upperCase turns typed letters into capitals.
    // Typing, pasting or dropping a character the files cannot hold is refused with
    // refusedInput() (see ui/edit_field.h). Further rules go in with EditField::setRules.
    EditField* addEdit(int id, int maxLength = 0, bool upperCase = false,
                       Align align = Align::Left);
    // Gives an edit a picture mask (see ui/picture_mask.h): keystrokes that cannot lead
    // to a match are refused. pictureComplete tells whether its text matches completely.
    void setPicture(int id, std::string_view picture);
    bool pictureComplete(int id) const;
    QLabel* addStatic(int id, std::string_view text, Align align = Align::Left);
    // Radio buttons of the same group number exclude each other (group 0 included).
    QRadioButton* addRadio(int id, std::string_view text, int group = 0);
    QCheckBox* addCheck(int id, std::string_view text);
    QGroupBox* addGroup(int id, std::string_view text);
    ComboBox* addCombo(int id, bool sorted = false);
    // Tab stops in dialog units (quarter average characters), as list boxes take them.
    QListWidget* addList(int id, std::vector<int> tabStops = {}, bool sorted = false);
    // An up/down/left/right arrow that steps (command(id)) once per press and then every
    // repeatMs while the left button stays down; Notify::Released when let go.
    ArrowButton* addArrow(int id, ArrowDirection direction, int repeatMs);
    // Adds a control made elsewhere under an id (it becomes a child of controlParent()).
    void adopt(int id, QWidget* control);

    // Geometry in dialog units: x in quarters, y in eighths of the average character
    // of the host's font.
    void place(int id, int x, int y, int width, int height);
    QRect toPixels(const QRect& dialogUnits) const;

    // --- access by id ---
    QWidget* control(int id) const; // nullptr when there is none
    template <class T> T* controlAs(int id) const;
    bool hasControl(int id) const { return control(id) != nullptr; }
    std::vector<int> controlIds() const;

    // Edit, static, button, group box: their text; combo: the current text; list: the
    // selected item's text.
    std::string text(int id) const;
    // An edit shows the start of the text, however long.
    void setText(int id, std::string_view text);
    // The edit or static text read as an unsigned decimal number; false when it is not one.
    bool number(int id, unsigned& value) const;
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);
    bool isEnabled(int id) const;
    void enable(int id, bool enabled = true);
    bool isShown(int id) const; // not hidden (the host itself may not be on screen)
    void show(int id, bool shown = true);
    void focus(int id);
    void selectAll(int id); // edit: select its whole text, showing its start
    // Id of the control owning the keyboard focus; 0 when none of ours has it.
    int focusedId() const;

    // --- list boxes and combo boxes ---
    void clearItems(int id);
    int addItem(int id, std::string_view text); // index where it went (sorted lists sort)
    void removeItem(int id, int index);
    int itemCount(int id) const;
    std::string itemText(int id, int index) const;
    int findItem(int id, std::string_view text) const; // exact; -1 when absent
    int selectedIndex(int id) const;                   // -1 when nothing is selected
    void setSelectedIndex(int id, int index);          // -1 clears; sends no notification

    // Delivers a button command or a notification as if the control had sent it; the
    // events of the real controls arrive the same way.
    void sendCommand(int id) { command(id); }
    void sendNotify(int id, Notify code) { notify(id, code); }

protected:
    ControlHost() = default;
    // Where new controls go; dialogs give themselves, windows their central widget.
    virtual QWidget* controlParent() const = 0;
    // A push button, arrow step or menu item.
    virtual void command(int id) = 0;
    virtual void notify(int /*id*/, Notify /*code*/) {}
    // An edit refused what the user typed, pasted or dropped: the default beep.
    virtual void refusedInput(int id);

private:
    void registerControl(int id, QWidget* control);
    void watchFocus(int id, QWidget* control);
    int idOf(const QWidget* widget) const;

    std::map<int, QWidget*> controls_;
    std::vector<QMetaObject::Connection> connections_;
    std::map<int, QButtonGroup*> radioGroups_;
    class FocusWatcher;
    FocusWatcher* focusWatcher_ = nullptr;
    friend class FocusWatcher;
};

template <class T> T* ControlHost::controlAs(int id) const {
    return qobject_cast<T*>(control(id));
}

} // namespace varno::ui
