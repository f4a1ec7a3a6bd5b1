// SPDX-License-Identifier: MIT
#include "core/players_load.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/byte_device.h"
#include "core/format_text.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/other_league.h"
#include "core/players_file.h"
#include "core/players_format.h"
#include "core/rewrite_journal.h"
#include "core/windows_1252.h"

namespace varno {

namespace {

const char* const NoFileAbort = "VARNO requires a PLAYERS.DTW file.  Aborting program.";
const char* const ObsoleteQuestion =
    "The PLAYERS.DTW file is obsolete.\r\nConvert to ver. 2.5/3.0 format?";
const char* const ObsoleteRefused = "PLAYERS.DTW required for VARNO operation. Aborting.";
const char* const OldPlayersNotCreated = "OldPlayers not created";
// The single %d takes the int passed to formatText, so text and argument must change together.
const char* const NewRecordsCount = "There are %d new players' records";
const char* const ConversionDone =
    "Your obsolete file has been saved as PLAYERS.OLD and a new PLAYERS.DTW created "
    "containing the same player name and id info.";
const char* const ReopenFailed = "Error opening players.dtw";
const char* const OverwriteQuestion = " already exists. Overwrite?";

// A short write counts as failure, so a cut-off copy of the old file stops the conversion instead
// of passing for a complete one.
bool writeBytes(ByteDevice& device, const std::vector<std::uint8_t>& bytes) {
    return device.write(bytes.data(), bytes.size()) == bytes.size() && !device.error();
}

bool writeSignatureOnly(ByteDevice& device) {
    ObjectStream out(device, TypeRegistry::mainProgram());
    writeFileSignature(out);
    out.close();
    return out.status() == stream_status::Ok;
}

enum class Conversion { Converted, Stop };

// Turns the obsolete file at PlayersFilePath (its bytes and the old records they hold
// given) into a current one, keeping the old bytes in PLAYERS.OLD.
Conversion convertObsoleteFile(Pool& pool, UserPort& port, const std::vector<std::uint8_t>& old,
                               const std::vector<std::unique_ptr<LegacyPlayerRecord>>& legacy) {
    if (port.say(ObsoleteQuestion, MessageIcon::Question, MessageButtons::YesNo) != Answer::Yes) {
        port.say(ObsoleteRefused, MessageIcon::Stop);
        return Conversion::Stop;
    }
    // The weekly data is not converted, so the old file must survive before anything
    // replaces it: without its copy nothing is converted.
    if (!saveFileAtomically(ObsoletePlayersCopyName,
                            [&](ByteDevice& device) { return writeBytes(device, old); })) {
        port.say(OldPlayersNotCreated, MessageIcon::None);
        return Conversion::Stop;
    }
    std::unique_ptr<PlayerList> list = convertLegacyPlayers(legacy);
    int count = int(list->count());
    if (count < 2) {
        // Left holding its signature only, the file loads as an empty list next time.
        saveFileAtomically(pool.PlayersFilePath, writeSignatureOnly);
        port.say(formatText(NewRecordsCount, count), MessageIcon::None);
        return Conversion::Stop;
    }
    bool saved = saveFileAtomically(
        pool.PlayersFilePath, [&](ByteDevice& device) { return writePlayersFile(device, *list); });
    port.say(formatText(NewRecordsCount, count), MessageIcon::None);
    if (!saved) {
        port.say(ReopenFailed, MessageIcon::None);
        return Conversion::Stop;
    }
    port.say(ConversionDone, MessageIcon::Information);
    return Conversion::Converted;
}

} // namespace

// The button numbers are what port.choose hands back, and LoadPlayersFile compares them with the
// same constants.
ChoiceDialog playersFileQuestion() {
    ChoiceDialog dialog;
    dialog.name = "PLAYERS_Q";
    dialog.caption = MainCaption;
    dialog.lines = {"PLAYERS.DTW Not Found.", "Create new players file?"};
    dialog.buttons = {{PlayersQuestionYes, "Yes"},
                      {PlayersQuestionNo, "No"},
                      {PlayersQuestionBrowse, "Browse..."}};
    return dialog;
}

FileDialog findPlayersFileDialog() {
    FileDialog dialog;
    dialog.title = "Find Players File";
    dialog.kind = FileDialog::Kind::Open;
    dialog.filters = {{"VARNO files (*.dtw)", "*.dtw"}, {"All files (*.*)", "*.*"}};
    dialog.defaultExtension = "dtw";
    dialog.fileMustExist = true;
    dialog.refusedNames = {"NFLSCHED.DTW"};
    return dialog;
}

// Compares only what follows the last slash or backslash, folding ASCII letters by hand so the
// result does not depend on the locale. For "C:\POOL\nflsched.dtw" the name has 12 characters and
// matches after folding; "NFLSCHED.DTW.BAK" has 16 and is turned away by its length alone.
bool isRefusedPlayersFileName(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string_view refused = "NFLSCHED.DTW";
    if (name.size() != refused.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != refused[i])
            return false;
    }
    return true;
}

PlayersFileLoad LoadPlayersFile(Pool& pool, UserPort& port) {
    for (;;) {
        // A save cut off half way through the file's own bytes is undone first.
        restoreInterruptedRewrite(pool.PlayersFilePath, port);
        std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(pool.PlayersFilePath);
        if (!bytes) {
            // A file that is there but cannot be read is no missing file: creating a new
            // one would replace the pool.
            if (std::optional<std::string> reason = unreadableFileReason(pool.PlayersFilePath)) {
                port.say(pathText(pool.PlayersFilePath) + " cannot be read: " + *reason +
                             ".\nIt is left as it is. Correct this, then restart VARNO.",
                         MessageIcon::Stop, MessageButtons::Ok, true);
                return PlayersFileLoad::Stop;
            }
            int answer = port.choose(playersFileQuestion());
            if (answer == PlayersQuestionYes) {
                if (CreatePlayersFile(pool))
                    return PlayersFileLoad::Loaded;
                // Ending without a word would leave the user guessing why VARNO vanished.
                port.say(pathText(pool.PlayersFilePath) + " could not be created. Aborting.",
                         MessageIcon::Stop, MessageButtons::Ok, true);
                return PlayersFileLoad::Stop;
            }
            if (answer == PlayersQuestionBrowse) {
                std::optional<std::string> chosen = port.chooseFile(findPlayersFileDialog());
                // Whatever dialog answered, the schedule file is never a players file.
                if (chosen && isRefusedPlayersFileName(*chosen)) {
                    port.beep();
                    chosen.reset();
                }
                if (chosen)
                    pool.PlayersFilePath = *chosen;
                continue;
            }
            port.say(NoFileAbort, MessageIcon::Information);
            return PlayersFileLoad::Stop;
        }
        // The device takes the bytes over; they are the file as found if it is damaged.
        MemoryDevice file(std::move(*bytes));
        StoredPlayers stored = readStoredPlayers(file, true, pool.schedule.league());
        if (stored.otherLeague) {
            // Nothing is taken from it, and nothing will be written over it.
            port.say(otherLeagueMessage(otherPlayersFileReason(pool, *stored.otherLeague)),
                     MessageIcon::Stop, MessageButtons::Ok, true);
            return PlayersFileLoad::Stop;
        }
        if (!stored.obsolete) {
            notePlayersFileDamage(pool, stored, file.bytes());
            installPlayers(pool, std::move(stored.records));
            pool.damagedFiles.tell(port);
            return PlayersFileLoad::Loaded;
        }
        // The whole old list that made the file obsolete (a file of the 1995 league: in
        // a pool of any other it is another league's, above).
        auto legacy = readLegacyPlayers(file);
        if (!legacy || convertObsoleteFile(pool, port, file.bytes(), *legacy) == Conversion::Stop)
            return PlayersFileLoad::Stop;
        bytes = readWholeFile(pool.PlayersFilePath);
        if (!bytes) {
            port.say(ReopenFailed, MessageIcon::None);
            return PlayersFileLoad::Stop;
        }
        MemoryDevice converted(*bytes);
        installPlayers(pool, readStoredPlayers(converted, false).records);
        return PlayersFileLoad::Loaded;
    }
}

bool WritePlayersFileAs(Pool& pool, UserPort& port) {
    if (!pool.players)
        return false;
    const std::string& path = pool.PlayersFilePath;
    if (!pool.damagedFiles.maySaveOver(path))
        return false;
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        port.say(pathText(path) + OverwriteQuestion, MessageIcon::Question, MessageButtons::YesNo,
                 true) != Answer::Yes)
        return false;
    bool written = saveFileAtomically(path, [&](ByteDevice& device) {
        return writePlayersFile(device, *pool.players, pool.schedule.league());
    });
    // The deleted players stay with the file they came from.
    if (written)
        dropDeletedListOfOtherFile(pool);
    return written;
}

} // namespace varno
