// SPDX-License-Identifier: MIT
#include "shell/players_file_commands.h"

#include <filesystem>
#include <optional>

#include "core/format_text.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/user_port.h"
#include "core/windows_1252.h"
#include "shell/pool_league.h"

namespace varno::shell {
namespace {

FileDialog writeDialog(const char* title) {
    FileDialog dialog = findPlayersFileDialog();
    dialog.title = title;
    dialog.kind = FileDialog::Kind::Save;
    dialog.fileMustExist = false;
    dialog.pathMustExist = true;
    dialog.confirmOverwrite = true;
    return dialog;
}

// The chosen path, or nothing; the schedule file is refused whatever the port did.
std::optional<std::string> choose(const FileDialog& dialog, UserPort& port) {
    std::optional<std::string> chosen = port.chooseFile(dialog);
    if (chosen && isRefusedPlayersFileName(*chosen)) {
        port.beep();
        return std::nullopt;
    }
    return chosen;
}

// False, after telling the user, when the unsaved changes could not be written: a
// command that would drop the list in memory must then leave the current file open.
bool saveIfDirty(Pool& pool, UserPort& port) {
    std::string whyNot;
    if (!pool.PlayersDirty || !pool.players || SavePlayersFile(pool, whyNot))
        return true;
    port.say(changesKeptText(pool.PlayersFilePath, whyNot), MessageIcon::Stop, MessageButtons::Ok,
             true);
    return false;
}

// Back to the remembered file. Should it not load again, the list in memory is kept and
// marked unsaved, so that nothing the user entered is lost.
void reloadPrevious(Pool& pool, UserPort& port, std::string previousPath,
                    std::unique_ptr<PlayerList> previousList) {
    pool.PlayersFilePath = std::move(previousPath);
    if (LoadPlayersFile(pool, port) == PlayersFileLoad::Stop) {
        pool.players = std::move(previousList);
        pool.PlayersDirty = true;
        return;
    }
    pool.PlayersDirty = false;
}

// The chosen path once its folder's lock is held; nothing when the dialog was cancelled
// or another copy uses that folder, which the user has been told then.
std::optional<std::string> chooseInFreeFolder(const FileDialog& dialog, UserPort& port,
                                              PoolLocks& locks) {
    std::optional<std::string> chosen = choose(dialog, port);
    if (chosen && !locks.lockPlayersFolder(*chosen, port))
        return std::nullopt;
    return chosen;
}

// However a command ends, only the players file then current keeps its folder locked.
class LockFollowsPlayersFile {
public:
    LockFollowsPlayersFile(const Pool& pool, PoolLocks& locks) : pool_(pool), locks_(locks) {}
    ~LockFollowsPlayersFile() { locks_.keepPlayersFolder(pool_.PlayersFilePath); }
    LockFollowsPlayersFile(const LockFollowsPlayersFile&) = delete;
    LockFollowsPlayersFile& operator=(const LockFollowsPlayersFile&) = delete;

private:
    const Pool& pool_;
    PoolLocks& locks_;
};

// A file chosen outside the pool folder, in a folder with neither NFLSCHED.DTW nor the
// chosen file: the folder of a new pool.
bool startsNewPoolFolder(const std::string& chosen) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(chosen).parent_path();
    std::error_code error;
    if (fs::equivalent(folder.empty() ? fs::path(".") : folder, ".", error) || error)
        return false;
    return holdsNoPool((folder / ScheduleFileName).string(), chosen);
}

} // namespace

FileDialog newPlayersFileDialog() {
    return writeDialog("Save New Players File As");
}
FileDialog saveAsPlayersFileDialog() {
    return writeDialog("Save Players File As");
}

void newPlayersFile(Pool& pool, UserPort& port, PoolLocks& locks, const ShippedSeasons& shipped) {
    const LockFollowsPlayersFile follow(pool, locks);
    std::string previous = pool.PlayersFilePath;
    if (!saveIfDirty(pool, port))
        return;
    std::unique_ptr<PlayerList> previousList = std::move(pool.players);
    auto chosen = chooseInFreeFolder(newPlayersFileDialog(), port, locks);
    // Without seasons to offer (a caller that makes none), New is what it always was.
    if (chosen && !shipped.empty() && startsNewPoolFolder(*chosen)) {
        // Its folder's lock is held (chooseInFreeFolder) while the new pool is written.
        const std::string folder = std::filesystem::path(*chosen).parent_path().string();
        Pool other;
        const NewPool made = makeNewPool(
            other, port, shipped,
            {(std::filesystem::path(folder) / ScheduleFileName).string(), *chosen, nullptr},
            NewPoolFolderText, std::nullopt, true);
        if (made == NewPool::Made)
            port.say(formatText(NewPoolMadeText, other.schedule.season(), pathText(folder).c_str()),
                     MessageIcon::Information);
        if (made != NewPool::ThisPool)
            chosen.reset();
    }
    if (chosen) {
        pool.PlayersFilePath = *chosen;
        if (CreatePlayersFile(pool)) {
            pool.PlayersDirty = false;
            return;
        }
    }
    reloadPrevious(pool, port, std::move(previous), std::move(previousList));
}

bool openPlayersFile(Pool& pool, UserPort& port, PoolLocks& locks) {
    const LockFollowsPlayersFile follow(pool, locks);
    std::string previous = pool.PlayersFilePath;
    if (!saveIfDirty(pool, port))
        return true;
    std::unique_ptr<PlayerList> previousList = std::move(pool.players);
    if (auto chosen = chooseInFreeFolder(findPlayersFileDialog(), port, locks)) {
        pool.PlayersFilePath = *chosen;
        const bool loaded = LoadPlayersFile(pool, port) == PlayersFileLoad::Loaded;
        // A players file of another league is refused by name and left as it is; the pool
        // goes on with the file it had rather than ending, as nothing is wrong with either.
        const League* fileLeague = loaded ? nullptr : leagueOfPoolFile(*chosen);
        if (fileLeague && fileLeague != &pool.schedule.league()) {
            reloadPrevious(pool, port, std::move(previous), std::move(previousList));
            return true;
        }
        // The load's own question may have browsed to a file in yet another folder.
        if (loaded && !locks.lockPlayersFolder(pool.PlayersFilePath, port)) {
            reloadPrevious(pool, port, std::move(previous), std::move(previousList));
            return true;
        }
        pool.PlayersDirty = false;
        return loaded;
    }
    reloadPrevious(pool, port, std::move(previous), std::move(previousList));
    return true;
}

void savePlayersFile(Pool& pool, UserPort& port) {
    saveIfDirty(pool, port);
}

void savePlayersFileAs(Pool& pool, UserPort& port, PoolLocks& locks) {
    const LockFollowsPlayersFile follow(pool, locks);
    std::string previous = pool.PlayersFilePath;
    // Unsaved changes that cannot go to the current file still reach the new one.
    saveIfDirty(pool, port);
    auto chosen = chooseInFreeFolder(saveAsPlayersFileDialog(), port, locks);
    if (!chosen)
        return;
    if (port.say(SaveAsWarning, MessageIcon::Question, MessageButtons::YesNo, false, Answer::Yes) !=
        Answer::Yes)
        return;
    pool.PlayersFilePath = *chosen;
    if (!WritePlayersFileAs(pool, port)) {
        port.say(SaveAsFailed, MessageIcon::Information);
        pool.PlayersFilePath = std::move(previous);
    }
}

} // namespace varno::shell
