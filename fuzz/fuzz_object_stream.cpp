// SPDX-License-Identifier: MIT
// Any bytes read as a tagged object must neither crash nor read out of bounds, and an
// object read whole must write back to bytes that read back to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/byte_device.h"
#include "core/object_stream.h"

namespace {

std::vector<std::uint8_t> rewritten(const varno::Streamable* object) {
    varno::MemoryDevice device;
    varno::ObjectStream out(device, varno::TypeRegistry::mainProgram());
    out.writeObject(object);
    out.close();
    return device.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const varno::TypeRegistry& registry = varno::TypeRegistry::mainProgram();
    varno::MemoryDevice device(std::vector<std::uint8_t>(data, data + size));
    varno::ObjectStream in(device, registry);
    std::unique_ptr<varno::Streamable> object = in.readObject();
    bool whole = in.status() == varno::stream_status::Ok;
    // The rest of the input exercises the primitive readers on whatever state is left.
    (void)in.readString();
    (void)in.readReal48();
    (void)in.readInt16();
    // A damaged count can make a failed read hold tens of thousands of absent items;
    // writing those back is the schedule target's business, so only whole objects are
    // checked here.
    if (!whole)
        return 0;

    std::vector<std::uint8_t> once = rewritten(object.get());
    varno::MemoryDevice again(once);
    varno::ObjectStream reread(again, registry);
    std::unique_ptr<varno::Streamable> second = reread.readObject();
    if (reread.status() != varno::stream_status::Ok || rewritten(second.get()) != once)
        std::abort();
    return 0;
}
