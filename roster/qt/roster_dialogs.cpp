// SPDX-License-Identifier: MIT
#include "roster/qt/roster_dialogs.h"
#include "dialogs/help_request.h"

#include <QLabel>

#include "roster/roster_texts.h"
#include "ui/colors.h"
#include "ui/combo_box.h"

namespace varno::roster {

namespace {

// Labels have no id of their own in the resources; these stay clear of the real ones.
constexpr int LabelBase = 2000;

// Columns in dialog units: labels, the five fields, the player list. A drop-down list
// is placed one line high; it drops its items over the dialog by itself.
constexpr int LabelX = 8, LabelWidth = 110;
// The columns keep clear of one another: labels end at 118, fields run from 122 to 302, and the
// list from 312 to 372 within the dialog's 380.
constexpr int FieldX = 122, FieldWidth = 180;
constexpr int ListX = 312, ListWidth = 60, ListHeight = 12;
constexpr int IdentityDialogWidth = 380;
// The delete dialog shows the identity as plain texts, which cannot scroll like the
// edits: the name and the address, up to 79 characters, wrap onto three lines across
// the dialog instead of widening it past a small screen.
constexpr int ShownLongWidth = IdentityDialogWidth - 8 - FieldX;
constexpr int ShownLongHeight = 26;

// The identity's labels and fields from `top` down; returns the y below them.
int addIdentityRows(ui::Dialog& d, bool editable, int top) {
    // The limit does two jobs: it is handed to the edits, and a value above 14 picks the tall
    // wrapped form when the rows are plain texts.
    const struct {
        int id;
        const char* label;
        int limit;
    } rows[] = {{control::FullName, "Full Name:", 79},
                {control::Address, "Address/Location:", 79},
                {control::Phone, "Phone:", 14},
                {control::Fax, "Fax:", 14},
                {control::PoolName, "Pool Name (5 chars max):", 5}};
    int y = top;
    for (const auto& row : rows) {
        d.addStatic(LabelBase + row.id, row.label);
        d.place(LabelBase + row.id, LabelX, y + 2, LabelWidth, 10);
        if (editable)
            d.addEdit(row.id, row.limit);
        else
            d.addStatic(row.id, "");
        if (!editable && row.limit > 14) {
            auto* shown = d.controlAs<QLabel>(row.id);
            shown->setWordWrap(true);
            shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Its first line level with the label's text.
            d.place(row.id, FieldX, y + 3, ShownLongWidth, ShownLongHeight);
            y += ShownLongHeight + 4;
        } else {
            d.place(row.id, FieldX, y, row.id == control::PoolName ? 40 : FieldWidth, 12);
            y += 16;
        }
    }
    // Five edit rows of 16 starting at 8 end at 88. As plain texts starting at 28, two rows of 30
    // and three of 16 end at 136.
    return y;
}

// Dialog colours behind the dialog and its texts, edit colours in its fields and lists.
void applyRosterColors(ui::Dialog& d, const ProgramColors& colors,
                       std::initializer_list<int> fields) {
    // The fields are looked up by id, so the constructors call this after adding their controls.
    ui::applyDialogColors(&d, colors);
    for (int id : fields)
        ui::applyEditColors(d.control(id), colors);
}

// Clearing first lets a dialog refill its list without doubling the names.
void fillList(ui::Dialog& d, int id, const std::vector<std::string>& names) {
    d.clearItems(id);
    for (const std::string& name : names)
        d.addItem(id, name);
}

} // namespace

// Serves both adding and editing: the editor supplies the caption and hint for the mode, and the
// same controls are created either way. What differs in the list is settled in setupDialog().
RosterDialog::RosterDialog(Pool& pool, UserPort& port, RosterMode mode, QWidget* parent)
    : ui::Dialog(parent), port_(port), editor_(pool, port, mode) {
    setCaption(editor_.caption());
    addIdentityRows(*this, true, 8);
    addStatic(control::PlayersLabel, "Players");
    place(control::PlayersLabel, ListX, 8, ListWidth, 10);
    addCombo(control::Players, true);
    place(control::Players, ListX, 20, ListWidth, ListHeight);
    addStatic(LabelBase + control::Count, "Number of Active Players:");
    // The positions from here down are fixed and rely on the identity rows ending at 88. Another
    // row would mean moving the count, the hint and the buttons, and raising the height of 132.
    place(LabelBase + control::Count, LabelX, 92, LabelWidth, 10);
    addStatic(control::Count, std::to_string(editor_.activePlayerCount()));
    place(control::Count, FieldX, 92, 30, 10);
    addStatic(control::Hint, editor_.hint());
    place(control::Hint, 160, 92, 140, 10);
    addButton(1, "&OK", true);
    place(1, 60, 110, 50, 14);
    addButton(2, "&Cancel");
    place(2, 130, 110, 50, 14);
    addButton(control::Clear, "<< C&lear");
    place(control::Clear, 200, 110, 50, 14);
    addButton(control::Help, "&Help");
    place(control::Help, 270, 110, 50, 14);
    setSizeDlu(IdentityDialogWidth, 132);
    applyRosterColors(*this, pool.config.colors,
                      {control::FullName, control::Address, control::Phone, control::Fax,
                       control::PoolName, control::Players});
}

// The player list is of use when editing. In the other mode it stays empty and is disabled and
// hidden together with its label, so the rest of the code can address it without asking for the
// mode.
void RosterDialog::setupDialog() {
    if (editor_.mode() == RosterMode::Edit) {
        fillList(*this, control::Players, editor_.names());
    } else {
        enable(control::Players, false);
        show(control::Players, false);
        enable(control::PlayersLabel, false);
        show(control::PlayersLabel, false);
    }
    // No player is selected at the start, so the fields stay as they are until one is picked.
    setSelectedIndex(control::Players, -1);
    centerOnScreen();
    focus(control::FullName);
}

// Copies from the editor to the fields; the opposite direction is the OK branch of command().
void RosterDialog::showBuffer() {
    const RosterEntryBuffer& b = editor_.buffer();
    setText(control::FullName, b.fullName);
    setText(control::Address, b.address);
    setText(control::Phone, b.phone);
    setText(control::Fax, b.fax);
    setText(control::PoolName, b.poolName);
}

// The fields are rewritten from the editor's buffer, so the editor has to be cleared first; the
// other way round the old entry would show again.
void RosterDialog::clearAll() {
    editor_.clear();
    showBuffer();
    setSelectedIndex(control::Players, -1);
}

void RosterDialog::command(int id) {
    switch (id) {
    case 1: {
        // The texts are matched by position, so their order has to follow the members of
        // RosterEntryBuffer.
        const RosterEntryBuffer entered{text(control::FullName), text(control::Address),
                                        text(control::Phone), text(control::Fax),
                                        text(control::PoolName)};
        // When the editor refuses the entry, the dialog stays open and the typed texts are left in
        // the fields for correction.
        if (editor_.ok(entered)) {
            clearAll();
            setText(control::Count, std::to_string(editor_.activePlayerCount()));
            end(1);
        } else if (editor_.mode() == RosterMode::Add) {
            setSelectedIndex(control::Players, -1);
        }
        break;
    }
    case 2:
        clearAll();
        end(2);
        break;
    case control::Clear:
        clearAll();
        break;
    case control::Help:
        showHelpTopic(port_, RosterHelpTopic);
        break;
    default:
        break;
    }
}

// Picking a name takes two steps. The change of selection just moves the focus to the full name; a
// later notification from the list, other than its gaining the focus, loads the player who is then
// selected.
void RosterDialog::notify(int id, ui::Notify code) {
    if (id != control::Players)
        return;
    if (code == ui::Notify::SelChange) {
        selectAll(control::FullName);
        focus(control::FullName);
        return;
    }
    const int index = selectedIndex(control::Players);
    // An index of -1 means that no entry is selected.
    if (index < 0 || code == ui::Notify::SetFocus)
        return;
    const std::string name = itemText(control::Players, index);
    if (!editor_.choose(name))
        return;
    showBuffer();
    selectAll(control::FullName);
    focus(control::FullName);
    // The entry is found again by the name read above, so the list goes on naming the player whose
    // data the fields show.
    setSelectedIndex(control::Players, findItem(control::Players, name));
}

// The session keeps references to the pool and the port, so both have to outlive the dialog.
DeleteDialog::DeleteDialog(Pool& pool, UserPort& port, QWidget* parent)
    : ui::Dialog(parent, DeleteCaption), port_(port), session_(pool, port) {
    // The list comes first, with its hint beside it; the chosen player's identity below.
    addStatic(LabelBase + 1, "Select Player,");
    place(LabelBase + 1, LabelX, 4, LabelWidth, 8);
    addStatic(LabelBase + 2, "then click Delete.");
    place(LabelBase + 2, LabelX, 12, LabelWidth, 8);
    addCombo(control::Players, true);
    place(control::Players, FieldX, 6, ListWidth, ListHeight);
    // Everything below the identity is placed relative to it. The rows end at 136, which puts the
    // count at 140, the buttons at 158 and the dialog's height at 180.
    const int countY = addIdentityRows(*this, false, 28) + 4;
    addStatic(LabelBase + control::Count, "Active Players:");
    place(LabelBase + control::Count, LabelX, countY, LabelWidth, 10);
    addStatic(control::Count, "");
    place(control::Count, FieldX, countY, 30, 10);
    const int buttonY = countY + 18;
    addButton(control::Delete, "&Delete", true);
    place(control::Delete, 95, buttonY, 50, 14);
    addButton(2, "&Cancel");
    place(2, 165, buttonY, 50, 14);
    addButton(control::Help, "&Help");
    place(control::Help, 235, buttonY, 50, 14);
    setSizeDlu(IdentityDialogWidth, buttonY + 22);
    // The identity is plain text here, so the list alone gets the edit colours.
    applyRosterColors(*this, pool.config.colors, {control::Players});
}

// Brings the dialog to its state with no player shown, both on opening and after a deletion.
// Emptying the five texts matches the buffer the session has cleared, and resetting shown_ lets
// the next notification from the list load a player again.
void DeleteDialog::refill() {
    fillList(*this, control::Players, session_.names());
    setSelectedIndex(control::Players, -1);
    setText(control::Count, std::to_string(session_.activePlayerCount()));
    for (int id :
         {control::FullName, control::Address, control::Phone, control::Fax, control::PoolName})
        setText(id, "");
    shown_ = false;
}

void DeleteDialog::setupDialog() {
    refill();
    centerOnScreen();
}

void DeleteDialog::command(int id) {
    // If the user declines or no player is shown, the dialog keeps its texts and selection.
    if (id == control::Delete) {
        // The shown pool name is what is deleted, as the static holds it.
        if (session_.deleteShown())
            refill();
        return;
    }
    if (id == control::Help) {
        showHelpTopic(port_, DeleteHelpTopic);
        return;
    }
    // Cancel has no branch of its own here and goes to the base class with the remaining ids.
    ui::Dialog::command(id);
}

void DeleteDialog::notify(int id, ui::Notify code) {
    // Once a player is shown, a change of selection alone loads another. Before that, whatever the
    // list reports will do, provided an entry is selected.
    if (id != control::Players || (code != ui::Notify::SelChange && shown_))
        return;
    const int index = selectedIndex(control::Players);
    // The index is tested first, so no text is asked for at -1. choose() fills the buffer that is
    // read below.
    if (index < 0 || !session_.choose(itemText(control::Players, index)))
        return;
    const RosterEntryBuffer& b = session_.shown();
    setText(control::FullName, b.fullName);
    setText(control::Address, b.address);
    setText(control::Phone, b.phone);
    setText(control::Fax, b.fax);
    setText(control::PoolName, b.poolName);
    setSelectedIndex(control::Players, findItem(control::Players, b.poolName));
    shown_ = true;
}

// Expects a session whose open() has succeeded, and takes ownership of it. The kind decides the
// caption, the instructions and which of the two action buttons can be used.
DeletedPlayersDialog::DeletedPlayersDialog(std::unique_ptr<DeletedPlayersSession> session,
                                           UserPort& port, Kind kind, const ProgramColors& colors,
                                           QWidget* parent)
    : ui::Dialog(parent, kind == Kind::Restore ? RestoreCaption : PurgeCaption),
      session_(std::move(session)), port_(port), kind_(kind) {
    addCombo(control::DeletedPlayers, true);
    place(control::DeletedPlayers, 8, 8, 70, ListHeight);
    addStatic(LabelBase + control::Count, "Deleted players:");
    place(LabelBase + control::Count, 90, 10, 90, 10);
    addStatic(control::Count, "");
    place(control::Count, 184, 10, 20, 10);
    const bool restore = kind_ == Kind::Restore;
    addStatic(LabelBase + 1,
              restore ? "Select name of Player to restore," : "Select name of Player to purge,");
    place(LabelBase + 1, 8, 30, 234, 10);
    addStatic(LabelBase + 2, restore ? "then click \"RESTORE>>.\"" : "then click  \"PURGE>>.\"");
    place(LabelBase + 2, 8, 40, 234, 10);
    addButton(control::Restore, "&Restore>>");
    place(control::Restore, 8, 60, 60, 14);
    // The restore button exists in both kinds. For purging it is disabled and hidden, and the
    // purge button takes the same place.
    if (!restore) {
        enable(control::Restore, false);
        show(control::Restore, false);
        addButton(control::Purge, "&Purge>>");
        place(control::Purge, 8, 60, 60, 14);
    }
    addButton(2, "&Close", true);
    place(2, 95, 60, 60, 14);
    addButton(control::Help, "&Help");
    place(control::Help, 182, 60, 60, 14);
    // Wide enough for the caption in the title bar.
    setSizeDlu(250, 82);
    applyRosterColors(*this, colors, {control::DeletedPlayers});
}

void DeletedPlayersDialog::refill() {
    fillList(*this, control::DeletedPlayers, session_->names());
    // The first entry is selected at once, unlike in the other dialogs, so the action button has a
    // player to work on; an empty list gets -1.
    setSelectedIndex(control::DeletedPlayers, session_->names().empty() ? -1 : 0);
    setText(control::Count, std::to_string(session_->deletedCount()));
}

void DeletedPlayersDialog::setupDialog() {
    refill();
    centerOnScreen();
}

// The selection is read before the id is examined, and an index of -1 becomes an empty optional.
// The session answers that with its message and true, so the refill that follows selects the first
// entry.
void DeletedPlayersDialog::command(int id) {
    const int index = selectedIndex(control::DeletedPlayers);
    const std::optional<std::string> selected =
        index < 0 ? std::nullopt : std::optional(itemText(control::DeletedPlayers, index));
    // The kind is tested along with the id, so a restore command does nothing in the purge dialog.
    if (id == control::Restore && kind_ == Kind::Restore) {
        // False means that no deleted players are left, and the dialog ends with the same code as
        // Close.
        if (session_->restore(selected))
            refill();
        else
            end(2);
        return;
    }
    if (id == control::Purge && kind_ == Kind::Purge) {
        if (session_->purge(selected))
            refill();
        else
            end(2);
        return;
    }
    if (id == control::Help) {
        showHelpTopic(port_, kind_ == Kind::Restore ? RestoreHelpTopic : PurgeHelpTopic);
        return;
    }
    if (id == 2)
        end(2);
}

// The session is opened before the dialog is built, so with no deleted players the user gets the
// message and no window.
void runDeletedPlayersDialog(Pool& pool, UserPort& port, DeletedPlayersDialog::Kind kind,
                             QWidget* parent) {
    auto session = std::make_unique<DeletedPlayersSession>(pool, port);
    if (!session->open())
        return;
    DeletedPlayersDialog dialog(std::move(session), port, kind, pool.config.colors, parent);
    dialog.run();
}

} // namespace varno::roster
