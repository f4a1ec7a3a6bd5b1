// SPDX-License-Identifier: MIT
#pragma once
// The roster's four modal dialogs, bound by control id to the Qt-free sessions.
#include <memory>

#include "core/colors.h"
#include "core/pool.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"
#include "roster/delete_session.h"
#include "roster/deleted_players_session.h"
#include "roster/roster_editor.h"
#include "ui/dialog.h"

namespace varno::roster {

namespace control {
inline constexpr int FullName = 102;
inline constexpr int Address = 103;
inline constexpr int Phone = 104;
inline constexpr int Fax = 105;
inline constexpr int PoolName = 106;
inline constexpr int Players = 107;
inline constexpr int PlayersLabel = 460;
inline constexpr int Count = 11;
inline constexpr int Hint = 459;
inline constexpr int Clear = 3;
inline constexpr int Delete = 701;
inline constexpr int DeletedPlayers = 5600;
inline constexpr int Restore = 6;
inline constexpr int Purge = 3;
using dialog_ids::Help;
} // namespace control

// ROSTER_DLG, add or edit mode.
class RosterDialog : public ui::Dialog {
    Q_OBJECT
public:
    RosterDialog(Pool& pool, UserPort& port, RosterMode mode, QWidget* parent = nullptr);
    RosterEditor& editor() { return editor_; }

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void showBuffer();
    void clearAll();

    UserPort& port_;
    RosterEditor editor_;
};

// DELETE_DLG.
class DeleteDialog : public ui::Dialog {
    Q_OBJECT
public:
    DeleteDialog(Pool& pool, UserPort& port, QWidget* parent = nullptr);

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void refill();

    UserPort& port_;
    DeleteSession session_;
    bool shown_ = false;
};

// RESTORE_DLG, and PURGE_DLG built on it.
class DeletedPlayersDialog : public ui::Dialog {
    Q_OBJECT
public:
    enum class Kind { Restore, Purge };
    // The session must have opened (there are deleted players).
    DeletedPlayersDialog(std::unique_ptr<DeletedPlayersSession> session, UserPort& port, Kind kind,
                         const ProgramColors& colors, QWidget* parent = nullptr);

protected:
    void setupDialog() override;
    void command(int id) override;

private:
    void refill();

    std::unique_ptr<DeletedPlayersSession> session_;
    UserPort& port_;
    Kind kind_;
};

// Opens RESTORE_DLG or PURGE_DLG modally; when there are no deleted players it says so
// and no dialog appears.
void runDeletedPlayersDialog(Pool& pool, UserPort& port, DeletedPlayersDialog::Kind kind,
                             QWidget* parent);

} // namespace varno::roster
