// SPDX-License-Identifier: MIT
#include "core/object_stream.h"

#include <algorithm>
#include <cstring>

#include "core/league.h"
#include "core/real48.h"

namespace varno {

// Moves typed values between memory and a ByteDevice through one buffer, and rebuilds objects from
// their type ids with factories from a TypeRegistry. Typed reads and writes all end in readBytes
// or writeBytes, which share the buffer: it holds read-ahead or pending writes, as writing_ tells,
// and syncDevice empties it when the direction changes or the stream seeks. While reading, the
// device stands at bufferStart_ + bufferFill_; while writing, at bufferStart_. The first failure
// stays in status_, so callers can run a series of operations and check once at the end.
void TypeRegistry::add(std::uint16_t id, Factory factory) {
    factories_[id] = std::move(factory);
}

bool TypeRegistry::has(std::uint16_t id) const {
    return factories_.count(id) != 0;
}

std::unique_ptr<Streamable> TypeRegistry::create(std::uint16_t id) const {
    auto it = factories_.find(id);
    // An id can be registered with an empty factory, and calling that would throw, so it counts as
    // unknown here although has() says true.
    if (it == factories_.end() || !it->second)
        return nullptr;
    return it->second();
}

ObjectStream::ObjectStream(ByteDevice& device, const TypeRegistry& registry)
    : device_(&device), registry_(registry) {
    // The device may be handed over in mid-file; starting from its position keeps position() and
    // later seeks in device terms.
    bufferStart_ = std::size_t(device.position());
}

// device_ is initialised from owned_, so owned_ has to stay declared before it in the class.
ObjectStream::ObjectStream(const std::string& path, OpenMode mode, const TypeRegistry& registry)
    : owned_(openFileDevice(path, mode)), device_(owned_.get()), registry_(registry) {
    if (!device_)
        status_ = stream_status::OpenFailed;
}

ObjectStream::~ObjectStream() {
    close();
}

void ObjectStream::fail(int status) {
    if (status_ == stream_status::Ok)
        status_ = status;
}

// Pending writes go to the device; the device then stands where the stream does.
bool ObjectStream::flushWrites() {
    if (!writing_ || bufferFill_ == 0) {
        return true;
    }
    std::size_t want = bufferFill_;
    std::size_t put = device_->write(buffer_, want);
    // Only the bytes that arrived move the start forward. After a short write the remainder is
    // dropped, and the failed status stops further writes.
    bufferStart_ += put;
    bufferFill_ = 0;
    bufferPos_ = 0;
    if (put != want) {
        fail(device_->error() ? stream_status::OsError : stream_status::ShortWrite);
        return false;
    }
    if (device_->error()) {
        fail(stream_status::OsError);
        return false;
    }
    return true;
}

bool ObjectStream::syncDevice() {
    if (!device_)
        return false;
    if (writing_) {
        bool ok = flushWrites();
        writing_ = false;
        return ok;
    }
    // Read-ahead that was not consumed: put the device back where the stream stands.
    if (bufferPos_ != bufferFill_) {
        // With bufferStart_ 0, 1024 bytes read ahead and 7 consumed, the device stands at 1024 and
        // goes back to 7. Without this a following write would land behind the read-ahead.
        std::size_t logical = bufferStart_ + bufferPos_;
        if (!device_->seek(logical)) {
            fail(stream_status::OsError);
            return false;
        }
        bufferStart_ = logical;
    } else {
        // Everything was consumed, so the device already stands at the right place and no seek is
        // needed.
        bufferStart_ += bufferFill_;
    }
    bufferFill_ = 0;
    bufferPos_ = 0;
    return true;
}

std::size_t ObjectStream::deviceRead(void* data, std::size_t n) {
    std::size_t got = device_->read(data, n);
    // Bytes that came along with an error are not counted, so readBytes treats the read as having
    // failed.
    if (device_->error())
        return 0;
    return got;
}

void ObjectStream::readBytes(void* data, std::size_t n) {
    if (n == 0)
        return;
    auto* out = static_cast<unsigned char*>(data);
    if (closed_)
        fail(stream_status::OsError);
    if (status_ != stream_status::Ok || !device_) {
        std::memset(out, 0, n);
        return;
    }
    // Pending writes must reach the device before it is read, or the read would start too early
    // and miss them.
    if (writing_ && !syncDevice()) {
        std::memset(out, 0, n);
        return;
    }
    std::size_t done = 0;
    while (done < n) {
        std::size_t inBuffer = bufferFill_ - bufferPos_;
        if (inBuffer > 0) {
            std::size_t take = std::min(inBuffer, n - done);
            std::memcpy(out + done, buffer_ + bufferPos_, take);
            bufferPos_ += take;
            done += take;
            continue;
        }
        // The buffer is used up: the device stands at bufferStart_ + bufferFill_.
        bufferStart_ += bufferFill_;
        bufferFill_ = 0;
        bufferPos_ = 0;
        std::size_t rest = n - done;
        // A remainder of at least a full buffer goes straight into the caller's memory; a smaller
        // one refills the buffer and is copied on the next turn. With 4 bytes buffered and 10
        // wanted, the loop takes 4, refills, then takes 6.
        if (rest >= BufferSize) {
            std::size_t got = deviceRead(out + done, rest);
            bufferStart_ += got;
            done += got;
            if (got < rest)
                break;
        } else {
            std::size_t got = deviceRead(buffer_, BufferSize);
            // A short refill is no failure yet: the loop uses up what came and gives up only when
            // a refill brings nothing.
            bufferFill_ = got;
            if (got == 0)
                break;
        }
    }
    if (done < n) {
        fail(device_->error() ? stream_status::OsError : stream_status::PastEnd);
        // Clears the part that did arrive too, so a caller sees either the complete value or
        // zeros.
        std::memset(out, 0, n);
    }
}

void ObjectStream::writeBytes(const void* data, std::size_t n) {
    if (n == 0)
        return;
    if (closed_)
        fail(stream_status::OsError);
    if (status_ != stream_status::Ok || !device_)
        return;
    if (!writing_) {
        if (!syncDevice())
            return;
        writing_ = true;
    }
    const auto* in = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < n) {
        std::size_t room = BufferSize - bufferFill_;
        // A full buffer is flushed only when more bytes are waiting, so exactly 1024 written bytes
        // stay pending until the next write, seek, read, size() or close().
        if (room == 0) {
            if (!flushWrites())
                return;
            continue;
        }
        std::size_t take = std::min(room, n - done);
        std::memcpy(buffer_ + bufferFill_, in + done, take);
        bufferFill_ += take;
        // Keeping both counters equal lets position() include bytes that are still pending.
        bufferPos_ = bufferFill_;
        done += take;
    }
}

std::uint8_t ObjectStream::readByte() {
    std::uint8_t b = 0;
    readBytes(&b, 1);
    return b;
}

std::uint16_t ObjectStream::readUInt16() {
    std::uint8_t b[2];
    readBytes(b, 2);
    // The low byte comes first: 0x34 0x12 gives 0x1234. After a failed read both bytes are zero,
    // and so is the result.
    return std::uint16_t(b[0] | (b[1] << 8));
}

std::int16_t ObjectStream::readInt16() {
    return std::int16_t(readUInt16());
}

std::int32_t ObjectStream::readInt32() {
    std::uint8_t b[4];
    readBytes(b, 4);
    // Widening to unsigned before shifting keeps a top byte of 0x80 or more out of the sign bit of
    // an int; four 0xFF bytes give -1.
    return std::int32_t(std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                        (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24));
}

double ObjectStream::readReal48() {
    Real48Bytes bytes{};
    readBytes(bytes.data(), bytes.size());
    return real48ToDouble(bytes);
}

void ObjectStream::writeByte(std::uint8_t value) {
    writeBytes(&value, 1);
}

void ObjectStream::writeUInt16(std::uint16_t value) {
    std::uint8_t b[2] = {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)};
    writeBytes(b, 2);
}

void ObjectStream::writeInt16(std::int16_t value) {
    writeUInt16(std::uint16_t(value));
}

void ObjectStream::writeInt32(std::int32_t value) {
    const auto bits = std::uint32_t(value);
    std::uint8_t b[4] = {std::uint8_t(bits & 0xFF), std::uint8_t((bits >> 8) & 0xFF),
                         std::uint8_t((bits >> 16) & 0xFF), std::uint8_t(bits >> 24)};
    writeBytes(b, 4);
}

void ObjectStream::writeReal48(double value) {
    Real48Bytes bytes = doubleToReal48(value);
    writeBytes(bytes.data(), bytes.size());
}

std::optional<std::string> ObjectStream::readString() {
    std::uint16_t length = readUInt16();
    if (length == 0)
        return std::nullopt;
    std::string text(length, '\0');
    // All the counted bytes are consumed, even those past a zero byte. If they cannot be read, the
    // result is an empty string rather than an absent one, so status() has to tell the two apart.
    readBytes(text.data(), length);
    // In memory the text ends at its first zero byte, whatever the file held after it.
    text.resize(std::strlen(text.c_str()));
    return text;
}

void ObjectStream::writeString(std::string_view text) {
    // find gives npos when there is no zero byte, and min turns that into the full size. An empty
    // text is stored as length 0 and so reads back as absent.
    std::size_t length = std::min(text.find('\0'), text.size());
    // The length field holds at most 65535; anything beyond is not stored.
    length = std::min<std::size_t>(length, 0xFFFF);
    writeUInt16(std::uint16_t(length));
    writeBytes(text.data(), length);
}

void ObjectStream::writeString(const std::optional<std::string>& text) {
    if (!text)
        writeUInt16(0);
    else
        writeString(std::string_view(*text));
}

std::unique_ptr<Streamable> ObjectStream::readObject() {
    // A failed read gives 0 as well, so a null result may mean either a stored absence or a
    // failure; status() tells which.
    std::uint16_t id = readUInt16();
    if (id == type_id::Absent)
        return nullptr;
    if (depth_ >= MaxNesting) {
        fail(stream_status::UnknownType);
        return nullptr;
    }
    std::unique_ptr<Streamable> object = registry_.create(id);
    if (!object) {
        fail(stream_status::UnknownType);
        return nullptr;
    }
    ++depth_;
    // readFields may call readObject on this same stream, which is what depth_ counts: 64 objects
    // may be open inside one another, a 65th is refused.
    object->readFields(*this);
    --depth_;
    return object;
}

void ObjectStream::writeObject(const Streamable* object) {
    if (!object) {
        writeUInt16(type_id::Absent);
        return;
    }
    std::uint16_t id = object->typeId();
    // Checked before the id goes out, so a refused object leaves no stray id in the stream.
    if (id == type_id::Absent || !registry_.has(id)) {
        fail(stream_status::UnregisteredType);
        return;
    }
    writeUInt16(id);
    object->writeFields(*this);
}

void ObjectStream::seek(std::uint64_t pos) {
    if (closed_)
        fail(stream_status::OsError);
    if (status_ != stream_status::Ok || !device_)
        return;
    // Pending writes belong at the old position and must go out before the device moves. The
    // buffer is empty afterwards, so setting bufferStart_ is enough to define the new position.
    if (!syncDevice())
        return;
    if (!device_->seek(pos)) {
        fail(stream_status::OsError);
        return;
    }
    bufferStart_ = std::size_t(pos);
}

std::uint64_t ObjectStream::position() {
    if (!device_ || closed_)
        return 0;
    return bufferStart_ + bufferPos_;
}

std::uint64_t ObjectStream::size() {
    if (!device_ || closed_)
        return 0;
    if (writing_)
        flushWrites();
    std::uint64_t deviceSize = device_->size();
    return std::max<std::uint64_t>(deviceSize, bufferStart_ + bufferFill_);
}

void ObjectStream::copyFrom(ObjectStream& source, std::uint64_t n) {
    unsigned char chunk[BufferSize];
    while (n > 0) {
        // Goes in pieces of at most one buffer: 2500 bytes are copied as 1024, 1024 and 452.
        std::size_t take = std::size_t(std::min<std::uint64_t>(n, BufferSize));
        source.readBytes(chunk, take);
        writeBytes(chunk, take);
        n -= take;
    }
}

void ObjectStream::close() {
    if (closed_)
        return;
    // The flush needs the device, so it comes before the release. Read-ahead is not given back: a
    // device the caller owns stays where the last refill left it.
    if (device_ && writing_)
        flushWrites();
    closed_ = true;
    owned_.reset();
    device_ = nullptr;
}

void writeFileSignature(ObjectStream& out) {
    // The explicit string_view picks the overload; a bare literal would convert equally well to
    // the optional string.
    out.writeString(std::string_view("UIOGD"));
}

bool readFileSignature(ObjectStream& in) {
    std::optional<std::string> text = in.readString();
    return text && text->compare(0, 5, "UIOGD") == 0;
}

void writeFileSignature(ObjectStream& out, const League& league) {
    out.writeString(league.files.signature);
}

const League* readLeagueSignature(ObjectStream& in) {
    std::optional<std::string> text = in.readString();
    return text ? leagueOfSignature(*text) : nullptr;
}

} // namespace varno
