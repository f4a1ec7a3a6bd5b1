#include "core/players_format.h"

#include <gtest/gtest.h>

#include "core/game_record.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/tests/players_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

using testing::Bytes;
using testing::names;
using testing::player;
using testing::playersFile;
using testing::putFile;
using testing::ScriptedPort;

class PlayersFormat : public testing::PlayersFolder {};

TEST_F(PlayersFormat, DamagedFileLoadsWhatPrecedesTheDamage) {
    Bytes good = playersFile({{"AL", true}, {"BOB", true}, {"CAL", true}});
    const std::size_t third = 15 + 541 * 2;
    Bytes cutInWeeks(good.begin(), good.begin() + third + 2 + 1 + 196 + 100);
    Bytes unknownType = good;
    unknownType[third] = 0x77;
    unknownType[third + 1] = 0x77;
    Bytes countTooHigh = good;
    countTooHigh[9] = 0xFF;
    countTooHigh[10] = 0x7F;
    std::vector<std::unique_ptr<Streamable>> mixed;
    mixed.push_back(player("AL", true));
    mixed.push_back(std::make_unique<GameRecord>());
    mixed.push_back(nullptr);
    mixed.push_back(player("CAL", true));

    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> loaded;
    } cases[] = {
        {"cut inside the last record", cutInWeeks, {"AL", "BOB", "CAL"}},
        {"unknown type id", unknownType, {"AL", "BOB"}},
        {"count above what is there", countTooHigh, {"AL", "BOB", "CAL"}},
        {"foreign and absent items", playersFile(std::move(mixed)), {"AL", "CAL"}},
        {"signature only", Bytes(good.begin(), good.begin() + 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(PlayersFileName, c.file);
        ScriptedPort port;
        ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
        EXPECT_EQ(names(*pool.players), c.loaded);
    }
    // The weeks of the record cut short read as zeros.
    putFile(PlayersFileName, cutInWeeks);
    ScriptedPort port;
    ASSERT_EQ(LoadPlayersFile(pool, port), PlayersFileLoad::Loaded);
    EXPECT_EQ(pool.players->find("CAL")->tiebreaker(1), 0);
}

} // namespace
} // namespace varno
