// SPDX-License-Identifier: MIT
#pragma once
// The little-endian encoding shared by every data file: primitive values, counted
// strings, objects tagged with a 16-bit type id, and a sticky status.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_device.h"

namespace varno {

class ObjectStream;

// Stream type ids.
namespace type_id {
inline constexpr std::uint16_t Absent = 0;
inline constexpr std::uint16_t Collection = 50;
inline constexpr std::uint16_t StringCollection = 69;
inline constexpr std::uint16_t LegacyPlayerRecord = 101;
inline constexpr std::uint16_t LegacyPlayerList = 102;
inline constexpr std::uint16_t PicksFileRecord = 1001;
inline constexpr std::uint16_t PlayerList = 1002;
inline constexpr std::uint16_t PlayerRecord = 1003;
inline constexpr std::uint16_t GameRecord = 1004;
// The NFL league's records (core/league.h): a picks file of 16 picks, a player of 16
// picks a week, a game with its kickoff.
inline constexpr std::uint16_t NflPicksFileRecord = 1011;
inline constexpr std::uint16_t NflPlayerRecord = 1013;
inline constexpr std::uint16_t KickoffGameRecord = 1014;
} // namespace type_id

// Stream status values; 0 while all is well, the first failure sticks.
namespace stream_status {
inline constexpr int Ok = 0;
inline constexpr int OsError = -1;
inline constexpr int OpenFailed = -2;
inline constexpr int PastEnd = -3;
inline constexpr int ShortWrite = -4;
inline constexpr int UnknownType = -5;
inline constexpr int UnregisteredType = -6;
} // namespace stream_status

// An object that can be written to and read from a stream after its type id.
class Streamable {
public:
    virtual ~Streamable() = default;
    virtual std::uint16_t typeId() const = 0;
    virtual void writeFields(ObjectStream& out) const = 0;
    virtual void readFields(ObjectStream& in) = 0;
};

// Which type ids a stream may create objects for, and how.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Streamable>()>;

    void add(std::uint16_t id, Factory factory);
    bool has(std::uint16_t id) const;
    // nullptr for an id that is not registered.
    std::unique_ptr<Streamable> create(std::uint16_t id) const;

    // The eight types the main program registers at start-up: 50, 69, 102, 1002,
    // 1003, 101, 1004, 1001.
    static const TypeRegistry& mainProgram();

private:
    std::map<std::uint16_t, Factory> factories_;
};

class ObjectStream {
public:
    static constexpr std::size_t BufferSize = 1024;
    // Objects nested deeper than this (collections in collections) are treated as an
    // unknown type: no file of the program nests more than two levels, and a damaged
    // file must not be able to exhaust the stack.
    static constexpr int MaxNesting = 64;

    // A stream over a device the caller owns (memory, or a file opened elsewhere).
    ObjectStream(ByteDevice& device, const TypeRegistry& registry);
    // A stream over a file; status() is -2 when it cannot be opened.
    ObjectStream(const std::string& path, OpenMode mode, const TypeRegistry& registry);
    ~ObjectStream(); // flushes
    ObjectStream(const ObjectStream&) = delete;
    ObjectStream& operator=(const ObjectStream&) = delete;

    int status() const { return status_; }
    const TypeRegistry& registry() const { return registry_; }

    // Reads exactly n bytes. Past the end: status -3 and the whole buffer zero-filled.
    // After any failure every read delivers zeros.
    void readBytes(void* data, std::size_t n);
    void writeBytes(const void* data, std::size_t n);

    std::uint8_t readByte();
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    double readReal48();
    void writeByte(std::uint8_t value);
    void writeInt16(std::int16_t value);
    void writeUInt16(std::uint16_t value);
    void writeInt32(std::int32_t value);
    void writeReal48(double value);

    // Length 0 reads as absent; the length written is the bytes before the first NUL.
    std::optional<std::string> readString();
    void writeString(std::string_view text);
    void writeString(const std::optional<std::string>& text);

    // Type id 0 or an unregistered id (status -5) read as absent.
    std::unique_ptr<Streamable> readObject();
    // nullptr writes type id 0; an unregistered type sets status -6 and writes nothing.
    void writeObject(const Streamable* object);

    void seek(std::uint64_t pos);
    std::uint64_t position();
    std::uint64_t size();
    // Copies n bytes from another stream's current position to this one's.
    void copyFrom(ObjectStream& source, std::uint64_t n);
    // Flushes what is buffered; later operations fail with -1.
    void close();

private:
    void fail(int status);
    bool flushWrites();
    // Makes the device position the stream's logical position and empties the buffer.
    bool syncDevice();
    std::size_t deviceRead(void* data, std::size_t n);

    std::unique_ptr<ByteDevice> owned_;
    ByteDevice* device_ = nullptr;
    const TypeRegistry& registry_;
    int status_ = stream_status::Ok;
    // One 1024-byte buffer: either read-ahead bytes or pending writes.
    unsigned char buffer_[BufferSize] = {};
    std::size_t bufferStart_ = 0; // device position of buffer_[0]
    std::size_t bufferFill_ = 0;  // valid bytes in buffer_
    std::size_t bufferPos_ = 0;   // next byte within buffer_
    bool writing_ = false;
    bool closed_ = false;
    int depth_ = 0; // objects being read inside objects
};

// "UIOGD" as a counted string: the first seven bytes of the schedule and players files.
void writeFileSignature(ObjectStream& out);
// Accepted when a counted string can be read and starts with exactly "UIOGD".
bool readFileSignature(ObjectStream& in);
// A league's own signature (core/league.h), and the league a file's first string names:
// nullptr when it names none (an absent string too).
class League;
void writeFileSignature(ObjectStream& out, const League& league);
const League* readLeagueSignature(ObjectStream& in);

} // namespace varno
