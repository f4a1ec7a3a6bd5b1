// SPDX-License-Identifier: MIT
#pragma once
// Collections as the files store them: a count, the capacity when written (limit), the
// growth step (delta), the items, and for sorted kinds a duplicates flag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/object_stream.h"

namespace varno {

// Stream type 50: tagged items in collection order. Owns its items.
class Collection : public Streamable {
public:
    Collection(std::int16_t limit = 0, std::int16_t delta = 0) : limit_(limit), delta_(delta) {}

    std::uint16_t typeId() const override { return type_id::Collection; }
    void writeFields(ObjectStream& out) const override;
    // Count, limit and delta, then count items placed in the order read (no sorting,
    // no duplicate check, even for sorted kinds). A negative count reads as 0; a count
    // above the limit grows the limit to it. Items that could not be read (absent
    // objects, or anything after the stream failed) are nullptr.
    void readFields(ObjectStream& in) override;

    std::size_t count() const { return items_.size(); }
    // nullptr for an absent item of a damaged file.
    Streamable* at(std::size_t index) const { return items_[index].get(); }
    std::int16_t limit() const { return limit_; }
    std::int16_t delta() const { return delta_; }

    // Grows by delta when full, as the stored limit records.
    void append(std::unique_ptr<Streamable> item);
    void insertAt(std::size_t index, std::unique_ptr<Streamable> item);
    std::unique_ptr<Streamable> takeAt(std::size_t index);
    // Puts `item` at an existing position and hands back what was there.
    std::unique_ptr<Streamable> replaceAt(std::size_t index, std::unique_ptr<Streamable> item);
    // Raises the capacity to at least `limit` (never lowers it).
    void growTo(std::int16_t limit);
    // Frees every item.
    void clear();
    // Gives up the items without freeing them: the caller owns them afterwards.
    std::vector<std::unique_ptr<Streamable>> releaseAll();

protected:
    // Items are read and written as tagged objects unless a kind says otherwise.
    virtual void writeItem(ObjectStream& out, const Streamable& item) const;
    virtual std::unique_ptr<Streamable> readItem(ObjectStream& in);

    std::vector<std::unique_ptr<Streamable>> items_;
    std::int16_t limit_;
    std::int16_t delta_;
};

// A collection kept in key order by bisection insert; adds the duplicates byte.
class SortedCollection : public Collection {
public:
    SortedCollection(std::int16_t limit = 0, std::int16_t delta = 0, bool duplicates = false)
        : Collection(limit, delta), duplicates_(duplicates) {}

    void writeFields(ObjectStream& out) const override;
    void readFields(ObjectStream& in) override;

    bool duplicates() const { return duplicates_; }
    // Byte-wise unsigned, case-sensitive; a prefix sorts first.
    static int compareKeys(std::string_view a, std::string_view b);
    // A view into the item, so that a bisection copies no text.
    virtual std::string_view keyOf(const Streamable& item) const = 0;

    // Bisection: true when found; index is the position of the first equal key, or
    // where the key would go.
    bool search(std::string_view key, std::size_t& index) const;
    // Returns false (and frees the item) when the key is present and duplicates are off.
    bool insert(std::unique_ptr<Streamable> item);

private:
    bool duplicates_;
};

// A counted string as a collection item (type 69 holds these, untagged).
class StringItem final : public Streamable {
public:
    explicit StringItem(std::string text = {}) : text(std::move(text)) {}
    std::uint16_t typeId() const override { return 0; }
    void writeFields(ObjectStream& out) const override;
    void readFields(ObjectStream& in) override;
    std::string text;
};

// Stream type 69: sorted counted strings (team abbreviations, pool names in memory).
class StringCollection final : public SortedCollection {
public:
    using SortedCollection::SortedCollection;
    std::uint16_t typeId() const override { return type_id::StringCollection; }
    std::string_view keyOf(const Streamable& item) const override;
    const std::string& text(std::size_t index) const;

protected:
    void writeItem(ObjectStream& out, const Streamable& item) const override;
    std::unique_ptr<Streamable> readItem(ObjectStream& in) override;
};

} // namespace varno
