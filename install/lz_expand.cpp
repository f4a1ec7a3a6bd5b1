// SPDX-License-Identifier: MIT
#include "install/lz_expand.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "install/lz_format.h"

namespace varno::install {

namespace {

// Copies a byte source to a sink, expanding it when it opens with the format's magic bytes and
// passing it through otherwise. CopyLZFile reads the header, then hands the same buffered source
// and sink to copyUnchanged or expand, which go on from the byte after those already taken. Reads
// and writes pass through 8192-byte buffers, so both paths must end with a flush before they
// report success. Errors come back as negative codes, and by then part of the output may already
// have reached the target.
constexpr int EndOfSource = -1;
// Both marks are negative, so a test for c < 0 catches either one, while real bytes come back as 0
// to 255.
constexpr int ReadFailed = -2;

class BufferedSource {
public:
    explicit BufferedSource(ByteSource& source) : source_(source) {}

    // The next byte, EndOfSource or ReadFailed.
    int get() {
        if (next_ == end_ && !refill())
            return failed_ ? ReadFailed : EndOfSource;
        // Without the cast a 0xFF byte could come back as -1 and pass for EndOfSource.
        return static_cast<unsigned char>(buffer_[next_++]);
    }

    // Up to `size` bytes already read or still to read, for the start of a file.
    std::size_t take(char* out, std::size_t size) {
        std::size_t taken = 0;
        while (taken < size) {
            const int c = get();
            if (c < 0)
                break;
            out[taken++] = static_cast<char>(c);
        }
        return taken;
    }

    bool failed() const { return failed_; }

private:
    // False means the end or a failure; only a negative read sets failed_, and after that the
    // source isn't read again.
    bool refill() {
        if (failed_)
            return false;
        const std::ptrdiff_t got = source_.read(buffer_.data(), buffer_.size());
        if (got < 0)
            failed_ = true;
        if (got <= 0)
            return false;
        next_ = 0;
        end_ = static_cast<std::size_t>(got);
        return true;
    }

    ByteSource& source_;
    std::array<char, 8192> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
};

// Holds bytes until the buffer fills or flush() is called; destroying it writes nothing, so the
// last bytes need an explicit flush.
class BufferedSink {
public:
    explicit BufferedSink(ByteSink& sink) : sink_(sink) {}

    bool put(char c) {
        buffer_[used_++] = c;
        ++written_;
        return used_ < buffer_.size() || flush();
    }
    bool put(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            if (!put(data[i]))
                return false;
        return true;
    }
    bool flush() {
        const bool ok = used_ == 0 || sink_.write(buffer_.data(), used_);
        used_ = 0;
        return ok;
    }
    std::int64_t written() const { return written_; }

private:
    ByteSink& sink_;
    std::array<char, 8192> buffer_{};
    std::size_t used_ = 0;
    std::int64_t written_ = 0;
};

// start holds the bytes consumed by the magic test, which must go out before the rest of the
// source.
std::int64_t copyUnchanged(BufferedSource& in, BufferedSink& out, const char* start,
                           std::size_t startSize) {
    if (!out.put(start, startSize))
        return LzWrite;
    for (int c = in.get(); c >= 0; c = in.get())
        if (!out.put(static_cast<char>(c)))
            return LzWrite;
    if (in.failed())
        return LzRead;
    return out.flush() ? out.written() : LzWrite;
}

std::int64_t expand(BufferedSource& in, BufferedSink& out, std::uint32_t expandedSize) {
    std::array<char, lz::WindowSize> window;
    window.fill(static_cast<char>(lz::WindowFill));
    std::size_t at = lz::WindowStart;
    auto emit = [&](char c) {
        window[at] = c;
        at = (at + 1) % lz::WindowSize;
        return out.put(c);
    };
    for (;;) {
        const int flags = in.get();
        if (flags == ReadFailed)
            return LzRead;
        if (flags == EndOfSource)
            break;
        bool ended = false;
        for (int bit = 0; bit < 8 && !ended; ++bit) {
            const int first = in.get();
            if (first == ReadFailed)
                return LzRead;
            // Ending between items is normal, as the last group may hold fewer than eight.
            if (first == EndOfSource) {
                ended = true;
                break;
            }
            if (flags & (1 << bit)) {
                if (!emit(static_cast<char>(first)))
                    return LzWrite;
            } else {
                const int second = in.get();
                if (second < 0)
                    return LzRead; // a reference cut in half
                // The bytes 0xF6 and 0xF2 give 0xF6 | 0xF00 = 0xFF6, window position 4086, and
                // length 2 + 3 = 5.
                std::size_t from = static_cast<std::size_t>(first) |
                                   (static_cast<std::size_t>(second & 0xF0) << 4);
                const std::size_t length = static_cast<std::size_t>(second & 0x0F) + lz::MinMatch;
                for (std::size_t k = 0; k < length; ++k) {
                    // Read before writing: a reference may overlap what it writes.
                    if (!emit(window[from]))
                        return LzWrite;
                    from = (from + 1) % lz::WindowSize;
                }
            }
            // Checked after each item, so a source that expands too far is stopped at most 18
            // bytes past its stated length.
            if (out.written() > static_cast<std::int64_t>(expandedSize))
                return LzRead;
        }
        if (ended)
            break;
    }
    if (out.written() != static_cast<std::int64_t>(expandedSize))
        return LzRead;
    return out.flush() ? out.written() : LzWrite;
}

} // namespace

std::int64_t CopyLZFile(ByteSource& source, ByteSink& target) {
    BufferedSource in(source);
    BufferedSink out(target);
    std::array<char, lz::HeaderSize> header{};
    const std::size_t got = in.take(header.data(), lz::Magic.size());
    // Tested first, since a failed read also leaves got short and would otherwise be copied as an
    // uncompressed file.
    if (in.failed())
        return LzRead;
    // A source shorter than the magic, even an empty one, is copied unchanged; memcmp is reached
    // only with got equal to 8.
    if (got < lz::Magic.size() || std::memcmp(header.data(), lz::Magic.data(), got) != 0)
        return copyUnchanged(in, out, header.data(), got);
    if (in.take(header.data() + got, lz::HeaderSize - got) != lz::HeaderSize - got)
        return LzRead;
    if (static_cast<unsigned char>(header[8]) != lz::AlgorithmA)
        return LzUnknownAlgorithm;
    std::uint32_t expandedSize = 0;
    // Little-endian, so the highest byte is taken first: 2C 01 00 00 gives 0x12C = 300.
    for (int i = 3; i >= 0; --i)
        expandedSize = (expandedSize << 8) | static_cast<unsigned char>(header[10 + i]);
    return expand(in, out, expandedSize);
}

std::string lzErrorText(std::int64_t code) {
    switch (code) {
    case LzRead:
        return "Source file format invalid.";
    case LzWrite:
        return "Insufficient disk space";
    case LzGlobalAlloc:
        return "Insufficient memory";
    case LzGlobalLock:
        return "Locking error";
    case LzUnknownAlgorithm:
        return "Unknown algorithm";
    default: // bad input or output handle, bad value
        return "File not found";
    }
}

} // namespace varno::install
