#include "core/players_file.h"

#include <cstdio>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"

namespace varno {

namespace {

const char* const NoFileAbort = "VARNO requires a PLAYERS.DTW file.  Aborting program.";
const char* const ObsoleteQuestion =
    "The PLAYERS.DTW file is obsolete.\r\nConvert to ver. 2.5/3.0 format?";
const char* const ObsoleteRefused = "PLAYERS.DTW required for VARNO operation. Aborting.";
const char* const OldPlayersNotCreated = "OldPlayers not created";
const char* const NewRecordsCount = "There are %d new players' records";
const char* const ConversionDone =
    "Your obsolete file has been saved as PLAYERS.OLD and a new PLAYERS.DTW created "
    "containing the same player name and id info.";
const char* const ReopenFailed = "Error opening players.dtw";
const char* const OverwriteQuestion = " already exists. Overwrite?";

// The whole file, or nothing when it cannot be opened. A read error ends the bytes
// early, which reads like a file cut short.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    auto device = openFileDevice(path, OpenMode::Read);
    if (!device)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    while (std::size_t got = device->read(chunk, sizeof chunk))
        bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

bool writeBytes(ByteDevice& device, const std::vector<std::uint8_t>& bytes) {
    return device.write(bytes.data(), bytes.size()) == bytes.size() && !device.error();
}

bool writeSignatureOnly(ByteDevice& device) {
    ObjectStream out(device, TypeRegistry::mainProgram());
    writeFileSignature(out);
    out.close();
    return out.status() == stream_status::Ok;
}

bool samePath(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal())
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// A deleted list read from one file never goes into another.
void dropDeletedListOfOtherFile(Pool& pool) {
    if (pool.deleted && !samePath(pool.DeletedListPath, pool.PlayersFilePath))
        pool.deleted.reset();
}

void dropDeletedList(Pool& pool) {
    pool.deleted.reset();
    pool.DeletedListPath.clear();
}

void adoptDeletedPlayers(Pool& pool, std::vector<std::unique_ptr<PlayerRecord>> records) {
    pool.deleted = deletedPlayersOf(std::move(records), pool.players.get());
    pool.DeletedListPath = pool.PlayersFilePath;
}

std::string format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

enum class Conversion { Converted, Stop };

// Turns the obsolete file at PlayersFilePath (its bytes given) into a current one,
// keeping the old bytes in PLAYERS.OLD.
Conversion convertObsoleteFile(Pool& pool, UserPort& port, const std::vector<std::uint8_t>& old) {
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
    MemoryDevice file(old);
    auto legacy = readLegacyPlayers(file);
    if (!legacy) {
        port.say(OldPlayersNotCreated, MessageIcon::None);
        return Conversion::Stop;
    }
    std::unique_ptr<PlayerList> list = convertLegacyPlayers(*legacy);
    int count = int(list->count());
    if (count < 2) {
        // Left holding its signature only, the file loads as an empty list next time.
        saveFileAtomically(pool.PlayersFilePath, writeSignatureOnly);
        port.say(format(NewRecordsCount, count), MessageIcon::None);
        return Conversion::Stop;
    }
    bool saved = saveFileAtomically(
        pool.PlayersFilePath, [&](ByteDevice& device) { return writePlayersFile(device, *list); });
    port.say(format(NewRecordsCount, count), MessageIcon::None);
    if (!saved) {
        port.say(ReopenFailed, MessageIcon::None);
        return Conversion::Stop;
    }
    port.say(ConversionDone, MessageIcon::Information);
    return Conversion::Converted;
}

void installPlayers(Pool& pool, std::vector<std::unique_ptr<PlayerRecord>> records) {
    pool.players = activePlayersOf(std::move(records));
    dropDeletedListOfOtherFile(pool);
}

} // namespace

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

bool writePlayersFile(ByteDevice& device, const PlayerList& list) {
    ObjectStream out(device, TypeRegistry::mainProgram());
    writeFileSignature(out);
    out.writeObject(&list);
    out.close();
    return out.status() == stream_status::Ok;
}

StoredPlayers readStoredPlayers(ByteDevice& device, bool checkSignature) {
    StoredPlayers stored;
    ObjectStream in(device, TypeRegistry::mainProgram());
    if (checkSignature) {
        in.seek(0);
        if (!readFileSignature(in)) {
            stored.signatureOk = false;
            return stored;
        }
    } else {
        in.seek(PlayersListOffset);
    }
    std::unique_ptr<Streamable> object = in.readObject();
    auto* list = dynamic_cast<Collection*>(object.get());
    if (!list)
        return stored;
    stored.limit = list->limit();
    stored.delta = list->delta();
    for (auto& item : list->releaseAll()) {
        if (auto* record = dynamic_cast<PlayerRecord*>(item.get())) {
            item.release();
            stored.records.emplace_back(record);
        }
    }
    return stored;
}

std::unique_ptr<PlayerList> activePlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records) {
    auto list = std::make_unique<PlayerList>(30, 30);
    for (auto& record : records)
        if (record->activeByte() != 0)
            list->insert(std::move(record));
    return list;
}

std::unique_ptr<PlayerList> deletedPlayersOf(std::vector<std::unique_ptr<PlayerRecord>> records,
                                             const PlayerList* active) {
    auto list = std::make_unique<PlayerList>(30, 30);
    for (auto& record : records)
        if (record->activeByte() == 0 && !(active && active->find(record->poolName())))
            list->insert(std::move(record));
    return list;
}

std::unique_ptr<PlayerList> mergedPlayers(const PlayerList& active, const PlayerList* deleted,
                                          std::int16_t limit, std::int16_t delta) {
    auto out = std::make_unique<PlayerList>(limit, delta);
    auto copyAll = [&](const PlayerList& from) {
        for (std::size_t i = 0; i < from.count(); ++i)
            if (const PlayerRecord* record = from.record(i))
                out->insert(std::make_unique<PlayerRecord>(*record));
    };
    copyAll(active);
    if (deleted)
        copyAll(*deleted);
    return out;
}

bool LoadPlayersFile(Pool& pool, UserPort& port) {
    for (;;) {
        std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(pool.PlayersFilePath);
        if (!bytes) {
            // A file that is there but cannot be read is no missing file: creating a new
            // one would replace the pool.
            if (std::optional<std::string> reason = unreadableFileReason(pool.PlayersFilePath)) {
                port.say(pool.PlayersFilePath + " cannot be read: " + *reason +
                             ".\nIt is left as it is. Correct this, then restart VARNO.",
                         MessageIcon::Stop, MessageButtons::Ok, true);
                return true;
            }
            int answer = port.choose(playersFileQuestion());
            if (answer == PlayersQuestionYes) {
                if (CreatePlayersFile(pool))
                    return false;
                // Ending without a word would leave the user guessing why VARNO vanished.
                port.say(pool.PlayersFilePath + " could not be created. Aborting.",
                         MessageIcon::Stop, MessageButtons::Ok, true);
                return true;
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
            return true;
        }
        MemoryDevice file(*bytes);
        StoredPlayers stored = readStoredPlayers(file, true);
        if (stored.signatureOk) {
            installPlayers(pool, std::move(stored.records));
            return false;
        }
        if (convertObsoleteFile(pool, port, *bytes) == Conversion::Stop)
            return true;
        bytes = readWholeFile(pool.PlayersFilePath);
        if (!bytes) {
            port.say(ReopenFailed, MessageIcon::None);
            return true;
        }
        MemoryDevice converted(*bytes);
        installPlayers(pool, readStoredPlayers(converted, false).records);
        return false;
    }
}

bool ensureDeletedList(Pool& pool) {
    dropDeletedListOfOtherFile(pool);
    if (pool.deleted)
        return true;
    auto bytes = readWholeFile(pool.PlayersFilePath);
    if (!bytes)
        return false;
    MemoryDevice file(*bytes);
    StoredPlayers stored = readStoredPlayers(file, false);
    if (stored.records.empty())
        return false;
    adoptDeletedPlayers(pool, std::move(stored.records));
    return true;
}

bool SavePlayersFile(Pool& pool) {
    // Without a list, a save would write the deleted players alone over the file.
    if (!pool.players)
        return false;
    dropDeletedListOfOtherFile(pool);
    const std::string& path = pool.PlayersFilePath;
    std::int16_t limit = 30;
    std::int16_t delta = 30;
    if (auto device = openFileDevice(path, OpenMode::ReadWrite)) {
        StoredPlayers stored = readStoredPlayers(*device, false);
        device.reset();
        limit = stored.limit;
        delta = stored.delta;
        if (!stored.records.empty() && !pool.deleted)
            adoptDeletedPlayers(pool, std::move(stored.records));
    } else if (openFileDevice(path, OpenMode::Read)) {
        // There, but not writable: it stays as it is.
        return false;
    }
    std::unique_ptr<PlayerList> out =
        mergedPlayers(*pool.players, pool.deleted.get(), limit, delta);
    return saveFileAtomically(path,
                              [&](ByteDevice& device) { return writePlayersFile(device, *out); });
}

bool CreatePlayersFile(Pool& pool) {
    pool.players = std::make_unique<PlayerList>(20, 10);
    pool.players->insert(makeConsensusPlayer());
    bool written = saveFileAtomically(pool.PlayersFilePath, [&](ByteDevice& device) {
        return writePlayersFile(device, *pool.players);
    });
    // A fresh file has no deleted players, whatever file held the old list.
    if (written)
        dropDeletedList(pool);
    return written;
}

bool WritePlayersFileAs(Pool& pool, UserPort& port) {
    if (!pool.players)
        return false;
    const std::string& path = pool.PlayersFilePath;
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        port.say(path + OverwriteQuestion, MessageIcon::Question, MessageButtons::YesNo, true) !=
            Answer::Yes)
        return false;
    bool written = saveFileAtomically(
        path, [&](ByteDevice& device) { return writePlayersFile(device, *pool.players); });
    // The deleted players stay with the file they came from.
    if (written)
        dropDeletedListOfOtherFile(pool);
    return written;
}

} // namespace varno
