// SPDX-License-Identifier: MIT
#include "core/schedule.h"

#include <algorithm>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/byte_device.h"
#include "core/other_league.h"
#include "core/rewrite_journal.h"
#include "core/user_port.h"
#include "core/windows_1252.h"

namespace varno {

namespace {

std::unique_ptr<Collection> newGames(const League& league) {
    const int count = league.gameCount();
    auto games = std::make_unique<Collection>(count, std::int16_t(2 * league.slotsPerWeek));
    for (int i = 0; i < count; ++i)
        games->append(std::make_unique<GameRecord>(league));
    return games;
}

// A game record of the league: its type, and so its layout, is the league's.
bool isGame(const Streamable* item, const League& league) {
    return item && item->typeId() == league.files.gameType &&
           dynamic_cast<const GameRecord*>(item) != nullptr;
}

int countGames(const Collection& games, const League& league) {
    int count = 0;
    for (std::size_t i = 0; i < games.count(); ++i)
        count += isGame(games.at(i), league) ? 1 : 0;
    return count;
}

// A games collection that is short or holds things other than game records is made
// whole: missing or foreign items become new game records, so every slot of every week
// can be read. Games past the 270 slots are kept as they are and written back; anything
// else there is dropped, so that what a save writes loads again without damage.
void repairGames(Collection& games, const League& league) {
    const auto gameCount = std::size_t(league.gameCount());
    games.growTo(int(gameCount));
    for (std::size_t i = 0; i < gameCount; ++i) {
        if (i >= games.count())
            games.append(std::make_unique<GameRecord>(league));
        else if (!isGame(games.at(i), league))
            games.replaceAt(i, std::make_unique<GameRecord>(league));
    }
    for (std::size_t i = games.count(); i > gameCount; --i)
        if (!isGame(games.at(i - 1), league))
            games.takeAt(i - 1);
}

} // namespace

const TypeRegistry& scheduleTypes() {
    // The program reads its schedule with every type registered, so a damaged file
    // behaves the same in tests and tools as in the program.
    return TypeRegistry::mainProgram();
}

PoolSchedule::PoolSchedule(const League& league)
    : games_(newGames(league)), league_(&league), season_(league.defaultSeason) {
    const int slots = league.slotsPerWeek, offered = league.weeksOffered;
    for (int w = 1; w <= WeeksInFile; ++w) {
        GamesPerWeek[std::size_t(w - 1)] = std::uint8_t(w <= offered ? slots : 0);
        WeekSlotTable[std::size_t(w - 1)] = std::int16_t(slots * std::min(w, offered));
    }
}

GameRecord& PoolSchedule::game(int week, int slot) {
    const auto index = std::size_t((week - 1) * league_->slotsPerWeek + slot);
    return static_cast<GameRecord&>(*games_->at(index));
}

const GameRecord& PoolSchedule::game(int week, int slot) const {
    const auto index = std::size_t((week - 1) * league_->slotsPerWeek + slot);
    return static_cast<const GameRecord&>(*games_->at(index));
}

GameRecord* PoolSchedule::lastGame(int week) {
    int games = gamesPerWeek(week);
    return games > 0 ? &game(week, games - 1) : nullptr;
}

const GameRecord* PoolSchedule::lastGame(int week) const {
    int games = gamesPerWeek(week);
    return games > 0 ? &game(week, games - 1) : nullptr;
}

int PoolSchedule::MondayTotal(int week) const {
    const GameRecord* last = lastGame(week);
    // A winner stored without its scores holds -1 points: the week is complete, but
    // there is no total, and the leaders stay tied rather than the lowest guess winning.
    if (!last || last->winnerValue() == NoTeam || last->winPoints() < 0 || last->losePoints() < 0)
        return -1;
    return int(last->winPoints()) + int(last->losePoints());
}

bool PoolSchedule::WeekComplete(int week) const {
    const GameRecord* last = lastGame(week);
    return last && last->winnerValue() != NoTeam;
}

bool writeSchedule(const PoolSchedule& schedule, ByteDevice& device) {
    ObjectStream out(device, scheduleTypes());
    const League& league = schedule.league();
    writeFileSignature(out, league);
    if (league.files.seasonAndKickoffs)
        out.writeInt16(std::int16_t(schedule.season()));
    out.writeObject(&schedule.games());
    if (out.status() != stream_status::Ok)
        return false;
    out.writeBytes(schedule.GamesPerWeek.data(), schedule.GamesPerWeek.size());
    for (std::int16_t slots : schedule.WeekSlotTable)
        out.writeInt16(slots);
    out.close();
    // A failure while writing the tables is a failed save too.
    return out.status() == stream_status::Ok;
}

bool readSchedule(PoolSchedule& schedule, ByteDevice& device, ScheduleDamage* damage) {
    ObjectStream in(device, scheduleTypes());
    const League* named = readLeagueSignature(in);
    if (!named)
        return false;
    const League& league = *named;
    const int season = league.files.seasonAndKickoffs ? in.readInt16() : league.defaultSeason;
    std::unique_ptr<Streamable> object = in.readObject();
    auto* stored = dynamic_cast<Collection*>(object.get());
    if (!stored || stored->typeId() != type_id::Collection)
        return false;
    std::unique_ptr<Collection> games(stored);
    object.release();
    ScheduleDamage found;
    found.gamesRead = countGames(*games, league);
    found.found = in.status() != stream_status::Ok || std::size_t(found.gamesRead) < games->count();
    repairGames(*games, league);
    // One value at a time, so a file that ends inside a table keeps what is there.
    // A week never has more games than slots; a larger count would reach into the
    // next week or past the last game.
    std::array<std::uint8_t, WeeksInFile> gamesPerWeek{};
    for (std::uint8_t& count : gamesPerWeek)
        count = std::min<std::uint8_t>(in.readByte(), std::uint8_t(league.slotsPerWeek));
    std::array<std::int16_t, WeeksInFile> weekSlots{};
    for (std::int16_t& slots : weekSlots)
        slots = in.readInt16();
    if (in.status() == stream_status::Ok && in.position() < in.size())
        found.found = true;
    if (damage)
        *damage = found;

    if (&schedule.league() != &league)
        schedule = PoolSchedule(league);
    schedule.setSeason(season);
    schedule.setGames(std::move(games));
    schedule.GamesPerWeek = gamesPerWeek;
    schedule.WeekSlotTable = weekSlots;
    schedule.ScheduleDirty = false;
    return true;
}

namespace {

constexpr const char* InvalidScheduleText = "Invalid NFLSCHED.DTW file. Aborting.";

bool loadScheduleFile(PoolSchedule& schedule, const std::string& path, UserPort& port,
                      const League* expected) {
    // A save cut off half way through the file's own bytes is undone first.
    restoreInterruptedRewrite(path, port);
    std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        // A file that is there but cannot be read is no missing file: creating a new one
        // would replace the season.
        if (std::optional<std::string> reason = unreadableFileReason(path)) {
            port.say("NFLSCHED.DTW cannot be read: " + *reason +
                         ".\nIt is left as it is. Correct this, then restart VARNO.",
                     MessageIcon::Stop, MessageButtons::Ok, true);
            return false;
        }
        port.beep();
        Message question;
        question.text = "NFLSCHED.DTW file not found!\nCreate new one?";
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        question.defaultButton = Answer::Yes;
        if (port.message(question) == Answer::Yes) {
            if (CreateScheduleFile(schedule, path))
                return true;
            // Ending without a word would leave the user guessing why VARNO vanished.
            port.say("NFLSCHED.DTW could not be created. Aborting.", MessageIcon::Stop,
                     MessageButtons::Ok, true);
            return false;
        }
        port.say("Click OK to quit, move NFLSCHED.DTW into the same directory as VARNOW.EXE, "
                 "then restart VARNO.",
                 MessageIcon::Information);
        return false;
    }
    MemoryDevice file(*bytes);
    const League* named = leagueOfScheduleFile(file);
    if (expected && named && named != expected) {
        // The 1995 league knows no signature but its own: its pool refuses the file as any
        // other it cannot read.
        const std::string name = pathText(std::filesystem::path(path).filename().string());
        port.say(expected == &league1995()
                     ? std::string(InvalidScheduleText)
                     : otherLeagueMessage(otherLeagueReason(name, "schedule", *named, *expected)),
                 MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    file.seek(0);
    ScheduleDamage damage;
    if (!readSchedule(schedule, file, &damage)) {
        port.say(InvalidScheduleText, MessageIcon::Stop, MessageButtons::Ok, true);
        return false;
    }
    if (damage.found)
        schedule.damagedFiles.found(path, *bytes, damage.gamesRead, "games");
    schedule.damagedFiles.tell(port);
    return true;
}

} // namespace

bool LoadScheduleFile(PoolSchedule& schedule, const std::string& path, UserPort& port) {
    return loadScheduleFile(schedule, path, port, nullptr);
}

bool LoadScheduleFile(PoolSchedule& schedule, const std::string& path, UserPort& port,
                      const League& expected) {
    return loadScheduleFile(schedule, path, port, &expected);
}

const League* leagueOfScheduleFile(ByteDevice& device) {
    ObjectStream in(device, scheduleTypes());
    return readLeagueSignature(in);
}

const League* leagueOfScheduleFile(const std::string& path) {
    std::unique_ptr<ByteDevice> device = openFileDevice(path, OpenMode::Read);
    return device ? leagueOfScheduleFile(*device) : nullptr;
}

bool CreateScheduleFile(PoolSchedule& schedule, const std::string& path) {
    const int season = schedule.season();
    schedule = PoolSchedule(schedule.league());
    schedule.setSeason(season);
    return SaveScheduleFile(schedule, path);
}

bool SaveScheduleFile(const PoolSchedule& schedule, const std::string& path) {
    std::string whyNot;
    return SaveScheduleFile(schedule, path, whyNot);
}

bool SaveScheduleFile(const PoolSchedule& schedule, const std::string& path, std::string& whyNot) {
    if (!schedule.damagedFiles.maySaveOver(path)) {
        whyNot = DamagedNotCopiedReason;
        return false;
    }
    return saveFileAtomically(
        path, [&](ByteDevice& device) { return writeSchedule(schedule, device); }, whyNot);
}

} // namespace varno
