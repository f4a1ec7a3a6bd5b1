/*
 * Turns the bytes of a players file into separately owned records, and a list of players back into
 * bytes. The reader fills a StoredPlayers; activePlayersOf and deletedPlayersOf each use up such a
 * vector and sort their share into a new list. Before a save, mergedPlayers joins the two shares
 * again for writePlayersFile.
 */
#include "core/players_format.h"

#include "core/object_stream.h"

namespace varno {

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
    // A file of exactly 7 bytes ends here: position 7 equals size 7, so the result is an empty,
    // undamaged list and readObject never runs into the end.
    if (in.status() == stream_status::Ok && in.position() >= in.size())
        return stored;
    std::unique_ptr<Streamable> object = in.readObject();
    auto* list = dynamic_cast<Collection*>(object.get());
    if (!list) {
        stored.damaged = object || in.status() != stream_status::Ok;
        return stored;
    }
    stored.limit = list->limit();
    stored.delta = list->delta();
    const std::size_t storedCount = list->count();
    // Each slot gives up its record before the vector takes it, so the record has one owner. An
    // empty slot or a foreign item fails the cast and is left out.
    for (auto& item : list->releaseAll()) {
        if (auto* record = dynamic_cast<PlayerRecord*>(item.get())) {
            item.release();
            stored.records.emplace_back(record);
        }
    }
    // A stored count of 3 in a file of 5 records leaves 2 x 541 = 1082 bytes after the list.
    stored.damaged = in.status() != stream_status::Ok || stored.records.size() < storedCount ||
                     in.position() < in.size();
    return stored;
}

int storedPlayerCount(const StoredPlayers& stored) {
    int count = 0;
    for (const auto& record : stored.records)
        count += record->isConsensus() ? 0 : 1;
    return count;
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
    // The active list goes in first because insert drops a repeated pool name: if ANN is both
    // active and deleted, the active record is kept.
    copyAll(active);
    if (deleted)
        copyAll(*deleted);
    return out;
}

} // namespace varno
