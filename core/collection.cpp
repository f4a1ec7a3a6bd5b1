// SPDX-License-Identifier: MIT
#include "core/collection.h"

#include <algorithm>

namespace varno {

namespace {

// Keeps lists of owned objects, reads and writes them in one fixed order of fields, and holds the
// sorted kinds in key order. writeItem and readItem are the points where a kind changes how a
// single item looks in the stream, so the two must mirror each other. Sorted kinds put their flag
// after the base fields and place new items by bisection, which works only while the items already
// lie in compareKeys order. limit_ is a stored figure kept by hand beside the vector, so code that
// adds items has to raise it.
constexpr int MaxItems = 0x7FFF; // the count is stored as an int16

std::string_view untilNul(std::string_view text) {
    // find gives npos when there is no NUL; min turns that into the full length.
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

} // namespace

void Collection::writeFields(ObjectStream& out) const {
    out.writeInt16(std::int16_t(std::min<std::size_t>(items_.size(), MaxItems)));
    out.writeInt16(limit_);
    out.writeInt16(delta_);
    std::size_t n = std::min<std::size_t>(items_.size(), MaxItems);
    for (std::size_t i = 0; i < n; ++i) {
        // The count written above includes absent items, so each must still take its place in the
        // stream; writeItem takes a reference and cannot stand for one.
        if (items_[i])
            writeItem(out, *items_[i]);
        else
            out.writeObject(nullptr);
    }
}

void Collection::readFields(ObjectStream& in) {
    items_.clear();
    std::int16_t count = in.readInt16();
    std::int16_t limit = in.readInt16();
    delta_ = in.readInt16();
    // A damaged file may claim a negative count or more items than its limit: read
    // what it claims, never less than nothing, and make room for all of it.
    int n = std::max<int>(count, 0);
    // A count of 12 with a limit of 10 gives 12; a count of -3 with a limit of -1 gives 0, which
    // keeps the reserve below from seeing a negative number.
    limit_ = std::int16_t(std::max<int>({limit, n, 0}));
    items_.reserve(std::size_t(limit_));
    for (int i = 0; i < n; ++i) {
        // Once the stream has failed every further item reads as absent; say so at
        // once rather than item by item (a damaged count may claim 32767 of them).
        if (in.status() != stream_status::Ok) {
            // resize fills the rest with nullptr, so count() still matches what the file claimed.
            items_.resize(std::size_t(n));
            break;
        }
        items_.push_back(readItem(in));
    }
}

void Collection::writeItem(ObjectStream& out, const Streamable& item) const {
    out.writeObject(&item);
}

std::unique_ptr<Streamable> Collection::readItem(ObjectStream& in) {
    return in.readObject();
}

void Collection::append(std::unique_ptr<Streamable> item) {
    insertAt(items_.size(), std::move(item));
}

void Collection::insertAt(std::size_t index, std::unique_ptr<Streamable> item) {
    if (items_.size() >= std::size_t(std::max<int>(limit_, 0))) {
        // Full: grow by delta (at least one slot, so a collection without growth
        // still takes the item).
        int grown = std::max<int>(limit_, int(items_.size())) + std::max<int>(delta_, 1);
        // With limit 10 and delta 5, the eleventh item makes the limit 15; with delta 0 it becomes
        // 11. The cap matters because 32765 plus 10 would not fit an int16.
        limit_ = std::int16_t(std::min(grown, MaxItems));
    }
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + std::ptrdiff_t(index), std::move(item));
}

std::unique_ptr<Streamable> Collection::takeAt(std::size_t index) {
    // at() throws for an index out of range. The item is moved out first because erase would
    // otherwise free it; the limit stays as it was.
    std::unique_ptr<Streamable> item = std::move(items_.at(index));
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    return item;
}

std::unique_ptr<Streamable> Collection::replaceAt(std::size_t index,
                                                  std::unique_ptr<Streamable> item) {
    std::unique_ptr<Streamable> old = std::move(items_.at(index));
    items_[index] = std::move(item);
    return old;
}

void Collection::growTo(std::int16_t limit) {
    if (limit > limit_) {
        limit_ = limit;
        items_.reserve(std::size_t(limit_));
    }
}

void Collection::clear() {
    // limit_ and delta_ survive, so an emptied collection is still written with its old capacity.
    items_.clear();
}

std::vector<std::unique_ptr<Streamable>> Collection::releaseAll() {
    std::vector<std::unique_ptr<Streamable>> items = std::move(items_);
    items_.clear();
    return items;
}

void SortedCollection::writeFields(ObjectStream& out) const {
    Collection::writeFields(out);
    out.writeByte(duplicates_ ? 1 : 0);
}

void SortedCollection::readFields(ObjectStream& in) {
    // The flag follows the items in the stream, so the base has to read first, just as it writes
    // first.
    Collection::readFields(in);
    duplicates_ = in.readByte() != 0;
}

// Only the text before a NUL counts, so "AB", NUL, "x" equals "AB". The bytes are compared as
// unsigned because a signed char would put those from 0x80 up before the ASCII letters and break
// the order bisection relies on.
int SortedCollection::compareKeys(std::string_view a, std::string_view b) {
    a = untilNul(a);
    b = untilNul(b);
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Finds the lower bound: keys below `key` lie before low, and the rest from high on. For "DAL" in
// BUF, DAL, DAL, mid 1 is not less, so high becomes 1; mid 0 is less, so low becomes 1, the first
// DAL. An absent item counts as an empty key.
bool SortedCollection::search(std::string_view key, std::size_t& index) const {
    std::size_t low = 0;
    std::size_t high = items_.size();
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        const std::string_view midKey = items_[mid] ? keyOf(*items_[mid]) : std::string_view();
        if (compareKeys(midKey, key) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    index = low;
    if (low >= items_.size())
        return false;
    const std::string_view foundKey = items_[low] ? keyOf(*items_[low]) : std::string_view();
    return compareKeys(foundKey, key) == 0;
}

bool SortedCollection::insert(std::unique_ptr<Streamable> item) {
    if (!item)
        return false;
    std::size_t index = 0;
    // This view points into the item, so the item must stay alive until the comparisons are over.
    const std::string_view key = keyOf(*item);
    // A list read back in its stored order comes sorted: each item goes after the last.
    if (!items_.empty() && items_.back() && compareKeys(keyOf(*items_.back()), key) < 0)
        index = items_.size();
    else if (search(key, index) && !duplicates_)
        return false;
    // With duplicates on, an equal key goes before those already there, since search gives the
    // first of them.
    insertAt(index, std::move(item));
    return true;
}

void StringItem::writeFields(ObjectStream& out) const {
    out.writeString(std::string_view(text));
}

void StringItem::readFields(ObjectStream& in) {
    // A string that cannot be read becomes empty text, so readItem below still yields an item, not
    // nullptr.
    text = in.readString().value_or(std::string());
}

std::string_view StringCollection::keyOf(const Streamable& item) const {
    // The cast is unchecked: whatever is put into this collection must be a StringItem. The view
    // holds only while that item lives and its text is unchanged.
    return static_cast<const StringItem&>(item).text;
}

const std::string& StringCollection::text(std::size_t index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const Streamable* item = at(index);
    return item ? static_cast<const StringItem*>(item)->text : none;
}

void StringCollection::writeItem(ObjectStream& out, const Streamable& item) const {
    out.writeString(std::string_view(static_cast<const StringItem&>(item).text));
}

std::unique_ptr<Streamable> StringCollection::readItem(ObjectStream& in) {
    auto item = std::make_unique<StringItem>();
    item->readFields(in);
    return item;
}

} // namespace varno
