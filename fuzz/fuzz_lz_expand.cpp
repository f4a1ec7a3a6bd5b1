// SPDX-License-Identifier: MIT
// Any bytes as a file on the distribution medium: the expander either refuses it with one
// of its codes or writes exactly the count it returns (the length its header gives for a
// compressed file, the file itself for any other), and the compressor's output of the
// same bytes expands back to them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "install/lz_compress.h"
#include "install/lz_expand.h"
#include "install/lz_format.h"

using namespace varno::install;

namespace {

class Source : public ByteSource {
public:
    explicit Source(std::string_view bytes) : bytes_(bytes) {}
    std::ptrdiff_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, bytes_.size(), std::size_t{777}});
        std::memcpy(buffer, bytes_.data(), n);
        bytes_.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string_view bytes_;
};

class Sink : public ByteSink {
public:
    bool write(const char* data, std::size_t size) override {
        bytes.append(data, size);
        return true;
    }
    std::string bytes;
};

std::int64_t copy(std::string_view in, std::string& out) {
    Source source(in);
    Sink sink;
    const std::int64_t result = CopyLZFile(source, sink);
    out = std::move(sink.bytes);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string out;
    const std::int64_t result = copy(bytes, out);
    const bool compressed =
        size >= lz::Magic.size() && std::memcmp(data, lz::Magic.data(), lz::Magic.size()) == 0;
    if (result < 0) {
        if (!compressed || (result != LzRead && result != LzUnknownAlgorithm))
            std::abort();
    } else if (static_cast<std::size_t>(result) != out.size() || (!compressed && out != bytes)) {
        std::abort();
    }

    std::string back;
    if (copy(compressLz(bytes), back) != static_cast<std::int64_t>(size) || back != bytes)
        std::abort();
    return 0;
}
