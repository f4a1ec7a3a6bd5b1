// SPDX-License-Identifier: MIT
#include "core/legacy_players.h"

namespace varno {

// Loads a players list in the old layout and rebuilds it as a current one. readLegacyPlayers has
// an ObjectStream create the tagged list, which calls back into readFields for stored records,
// then takes the records out of the list; convertLegacyPlayers copies their names and texts into
// new records. The layout has no field markers, so writeFields and readFields must keep the same
// order and sizes.
void LegacyPlayerRecord::writeFields(ObjectStream& out) const {
    out.writeBytes(&active_, 1);
    out.writeBytes(text_.data(), text_.size());
    out.writeBytes(oldWeeks_.data(), oldWeeks_.size());
}

void LegacyPlayerRecord::readFields(ObjectStream& in) {
    in.readBytes(&active_, 1);
    in.readBytes(text_.data(), text_.size());
    in.readBytes(oldWeeks_.data(), oldWeeks_.size());
}

std::string_view LegacyPlayerList::keyOf(const Streamable& item) const {
    const auto* player = dynamic_cast<const LegacyPlayerRecord*>(&item);
    return player ? player->poolNameView() : std::string_view();
}

std::optional<std::vector<std::unique_ptr<LegacyPlayerRecord>>>
readLegacyPlayers(ByteDevice& device) {
    std::unique_ptr<Streamable> object;
    bool whole = false;
    {
        ObjectStream in(device, TypeRegistry::mainProgram());
        in.seek(0);
        object = in.readObject();
        // A file cut short still yields an object, its unread fields zeroed, so the status has to
        // be taken before the stream goes.
        whole = in.status() == stream_status::Ok;
    }
    auto* list = dynamic_cast<LegacyPlayerList*>(object.get());
    if (!list || !whole)
        return std::nullopt;
    std::vector<std::unique_ptr<LegacyPlayerRecord>> records;
    for (auto& item : list->releaseAll()) {
        if (auto* record = dynamic_cast<LegacyPlayerRecord*>(item.get())) {
            // Ownership moves only after the cast succeeds; other items stay with their pointer
            // and are destroyed with it.
            item.release();
            records.emplace_back(record);
        }
    }
    return records;
}

std::unique_ptr<PlayerList>
convertLegacyPlayers(const std::vector<std::unique_ptr<LegacyPlayerRecord>>& records) {
    auto list = std::make_unique<PlayerList>(30, 30);
    for (const auto& old : records) {
        auto player = std::make_unique<PlayerRecord>(old->poolName(), old->activeByte() != 0);
        // Only texts that are there: an empty one would zero its field anyway.
        for (auto field : {PlayerRecord::FullName, PlayerRecord::Address, PlayerRecord::Phone,
                           PlayerRecord::Fax}) {
            std::string value = old->text(field);
            if (!value.empty())
                player->setText(field, value);
        }
        list->insert(std::move(player));
    }
    return list;
}

} // namespace varno
