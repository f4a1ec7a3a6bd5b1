// SPDX-License-Identifier: MIT
#include "core/players_format.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/legacy_players.h"
#include "core/object_stream.h"

namespace varno {

namespace {

bool writeListFile(ByteDevice& device, const Streamable& list, const League& league) {
    ObjectStream out(device, TypeRegistry::mainProgram());
    writeFileSignature(out, league);
    out.writeObject(&list);
    out.close();
    return out.status() == stream_status::Ok;
}

// A record of another league would be a foreign item of the file: it would load as damage.
bool allOfLeague(const std::vector<const PlayerRecord*>& records, const League& league) {
    return std::all_of(records.begin(), records.end(), [&league](const PlayerRecord* record) {
        return &record->league() == &league;
    });
}

bool allOfLeague(const PlayerList& list, const League& league) {
    for (std::size_t i = 0; i < list.count(); ++i)
        if (const PlayerRecord* record = list.record(i); record && &record->league() != &league)
            return false;
    return true;
}

constexpr std::size_t MaxStoredItems = 0x7FFF; // a list's count is stored as an int16

// The records of a list that sorts strictly by pool name, in order; nothing when it does
// not (a list built otherwise than by insert), as a merge walk needs.
std::optional<std::vector<const PlayerRecord*>> sortedRecords(const PlayerList& list) {
    std::vector<const PlayerRecord*> records;
    records.reserve(list.count());
    for (std::size_t i = 0; i < list.count(); ++i) {
        const PlayerRecord* record = list.record(i);
        if (!record)
            continue;
        if (!records.empty() && SortedCollection::compareKeys(records.back()->poolNameView(),
                                                              record->poolNameView()) >= 0)
            return std::nullopt;
        records.push_back(record);
    }
    return records;
}

// The list mergedPlayers would build, written from the two lists' own records: the same
// order, the same records left out and the limit the inserts would have grown to.
class MergedPlayersView final : public Streamable {
public:
    MergedPlayersView(std::vector<const PlayerRecord*> records, std::int16_t limit,
                      std::int16_t delta)
        : records_(std::move(records)), delta_(delta) {
        int grown = limit;
        for (std::size_t size = 0; size < records_.size(); ++size)
            if (size >= std::size_t(std::max(grown, 0)))
                grown = std::min(std::max(grown, int(size)) + std::max<int>(delta, 1),
                                 int(MaxStoredItems));
        limit_ = std::int16_t(grown);
    }
    std::uint16_t typeId() const override { return type_id::PlayerList; }
    void writeFields(ObjectStream& out) const override {
        const std::size_t n = std::min(records_.size(), MaxStoredItems);
        out.writeInt16(std::int16_t(n));
        out.writeInt16(limit_);
        out.writeInt16(delta_);
        for (std::size_t i = 0; i < n; ++i)
            out.writeObject(records_[i]);
        out.writeByte(0); // no duplicates
    }
    void readFields(ObjectStream&) override {}

private:
    std::vector<const PlayerRecord*> records_;
    std::int16_t limit_ = 0;
    std::int16_t delta_;
};

// Both lists' records by pool name; a deleted one whose name an active one has is left
// out, as the active copy is inserted first.
std::optional<std::vector<const PlayerRecord*>> mergedRecords(const PlayerList& active,
                                                              const PlayerList* deleted) {
    auto first = sortedRecords(active);
    if (!first)
        return std::nullopt;
    if (!deleted)
        return first;
    auto second = sortedRecords(*deleted);
    if (!second)
        return std::nullopt;
    std::vector<const PlayerRecord*> merged;
    merged.reserve(first->size() + second->size());
    auto a = first->begin(), b = second->begin();
    while (a != first->end() || b != second->end()) {
        if (b == second->end()) {
            merged.push_back(*a++);
            continue;
        }
        const int order = a == first->end() ? 1
                                            : SortedCollection::compareKeys((*a)->poolNameView(),
                                                                            (*b)->poolNameView());
        if (order <= 0)
            merged.push_back(*a++);
        else
            merged.push_back(*b++);
        if (order == 0)
            ++b;
    }
    return merged;
}

} // namespace

bool writePlayersFile(ByteDevice& device, const PlayerList& list, const League& league) {
    return allOfLeague(list, league) && writeListFile(device, list, league);
}

namespace {

// The bytes every players file of the league begins with, as this program writes them:
// the signature's length word and its characters (1995: 05 00 "UIOGD").
bool hasExactSignature(ByteDevice& device, const League& league) {
    const std::string_view signature = league.files.signature;
    std::vector<std::uint8_t> first(playersListOffset(league));
    device.seek(0);
    return device.read(first.data(), first.size()) == first.size() &&
           first[0] == (signature.size() & 0xFF) && first[1] == (signature.size() >> 8) &&
           std::equal(signature.begin(), signature.end(), first.begin() + 2);
}

// The league whose players file the bytes are when it is not `league`: another league's
// signature, or (for a pool of any league but 1995) the obsolete form, which only the 1995
// league had.
const League* otherLeagueOfFile(ByteDevice& device, const League& league, bool& obsolete) {
    const League* named = nullptr;
    {
        ObjectStream first(device, TypeRegistry::mainProgram());
        first.seek(0);
        named = readLeagueSignature(first);
    }
    if (named)
        return named == &league ? nullptr : named;
    obsolete = readLegacyPlayers(device).has_value();
    return obsolete && &league != &league1995() ? &league1995() : nullptr;
}

// A record of a pool name already taken gets a free one, so that both stay. Active
// players claim their names first (their picks files go by them), each kind in stored
// order.
bool repeatsAPoolName(const std::vector<std::unique_ptr<PlayerRecord>>& records) {
    std::vector<std::string_view> names;
    names.reserve(records.size());
    for (const auto& record : records)
        names.push_back(record->poolNameView());
    // A file this program wrote holds its records in name order: one pass tells.
    const auto repeatedNext = [](std::string_view a, std::string_view b) { return a >= b; };
    if (std::adjacent_find(names.begin(), names.end(), repeatedNext) == names.end())
        return false;
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

void renameRepeatedPoolNames(StoredPlayers& stored) {
    if (!repeatsAPoolName(stored.records))
        return;
    std::set<std::string> taken;
    for (const auto& record : stored.records)
        taken.insert(record->poolName());
    std::set<std::string> seen;
    for (bool active : {true, false}) {
        for (auto& record : stored.records) {
            const std::string name = record->poolName();
            if ((record->activeByte() != 0) != active || seen.insert(name).second)
                continue;
            const std::string given = freePoolName(name, taken);
            taken.insert(given);
            seen.insert(given);
            record->setPoolName(given);
            stored.renamed.emplace_back(name, given);
        }
    }
}

} // namespace

std::string freePoolName(const std::string& name, const std::set<std::string>& taken) {
    const std::size_t longest = PlayerRecord::PoolName.width - 1;
    for (unsigned number = 2;; ++number) {
        const std::string suffix = std::to_string(number);
        const std::string base = name.substr(0, longest - std::min(longest, suffix.size()));
        std::string candidate = base + suffix;
        if (!taken.count(candidate))
            return candidate;
    }
}

StoredPlayers readStoredPlayers(ByteDevice& device, bool checkSignature, const League& league) {
    StoredPlayers stored;
    bool signatureDamaged = false;
    if (checkSignature && !hasExactSignature(device, league)) {
        // A string that names no league (1995's: does not start with "UIOGD") may be the
        // obsolete form, which is known by a whole old list from byte 0; a string naming
        // another league makes the file that league's; anything else is damage.
        bool obsolete = false;
        stored.otherLeague = otherLeagueOfFile(device, league, obsolete);
        if (stored.otherLeague)
            return stored;
        if (obsolete) {
            stored.obsolete = true;
            return stored;
        }
        signatureDamaged = true;
    }
    ObjectStream in(device, TypeRegistry::mainProgram());
    in.seek(playersListOffset(league));
    stored.damaged = signatureDamaged;
    stored.readTo = in.position();
    if (in.status() == stream_status::Ok && in.position() >= in.size())
        return stored;
    std::unique_ptr<Streamable> object = in.readObject();
    stored.readTo = in.position();
    auto* list = dynamic_cast<Collection*>(object.get());
    if (!list) {
        stored.damaged = signatureDamaged || object || in.status() != stream_status::Ok ||
                         in.position() < in.size();
        return stored;
    }
    stored.limit = list->limit();
    stored.delta = list->delta();
    const std::size_t storedCount = list->count();
    for (auto& item : list->releaseAll()) {
        // A record of another league is as foreign as any other item.
        if (auto* record = dynamic_cast<PlayerRecord*>(item.get());
            record && &record->league() == &league) {
            item.release();
            stored.records.emplace_back(record);
        }
    }
    stored.readTo = in.position();
    stored.damaged = signatureDamaged || in.status() != stream_status::Ok ||
                     stored.records.size() < storedCount || in.position() < in.size();
    renameRepeatedPoolNames(stored);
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

bool writeMergedPlayersFile(ByteDevice& device, const PlayerList& active, const PlayerList* deleted,
                            std::int16_t limit, std::int16_t delta, const League& league) {
    auto records = mergedRecords(active, deleted);
    if (!records)
        return writePlayersFile(device, *mergedPlayers(active, deleted, limit, delta), league);
    return allOfLeague(*records, league) &&
           writeListFile(device, MergedPlayersView(std::move(*records), limit, delta), league);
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
