// SPDX-License-Identifier: MIT
#include "core/collection.h"
#include "core/game_record.h"
#include "core/legacy_players.h"
#include "core/object_stream.h"
#include "core/picks_file.h"
#include "core/player_record.h"

namespace varno {

// Builds the table that turns a type id into a new, default-state object of the matching class.
// The lambda fills it on the first call and the function-local static keeps it, so later calls
// return the same registry and the language guarantees a single construction even with several
// threads. Some classes stand under two ids: the NFL entries build the same class but pass
// leagueNfl() to its constructor, so the id alone settles the league of the new object.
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
        // The NFL league's records, told apart from 1995's by their types.
        r.add(type_id::NflPlayerRecord, [] { return std::make_unique<PlayerRecord>(leagueNfl()); });
        r.add(type_id::KickoffGameRecord, [] { return std::make_unique<GameRecord>(leagueNfl()); });
        // The record of a picks file, which the main program reads with AutoRead.
        r.add(type_id::PicksFileRecord, [] { return std::make_unique<PicksFileRecord>(); });
        r.add(type_id::NflPicksFileRecord,
              [] { return std::make_unique<PicksFileRecord>(leagueNfl()); });
        return r;
    }();
    return registry;
}

} // namespace varno
