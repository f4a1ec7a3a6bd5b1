#include "core/collection.h"
#include "core/game_record.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/player_record.h"

namespace varno {

const TypeRegistry& TypeRegistry::mainProgram() {
    static const TypeRegistry registry = [] {
        TypeRegistry r;
        r.add(type_id::Collection, [] { return std::make_unique<Collection>(); });
        r.add(type_id::StringCollection, [] { return std::make_unique<StringCollection>(); });
        r.add(type_id::LegacyPlayerList, [] { return std::make_unique<LegacyPlayerList>(); });
        r.add(type_id::PlayerList, [] { return std::make_unique<PlayerList>(); });
        r.add(type_id::PlayerRecord, [] { return std::make_unique<PlayerRecord>(); });
        r.add(type_id::LegacyPlayerRecord, [] { return std::make_unique<LegacyPlayerRecord>(); });
        r.add(type_id::GameRecord, [] { return std::make_unique<GameRecord>(); });
        // type_id::PicksFileRecord (1001) is registered here, last, once the picks-file
        // record type exists: the main program reads it when it reads picks files.
        return r;
    }();
    return registry;
}

} // namespace varno
