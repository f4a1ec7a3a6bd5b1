#pragma once
// Every data and settings file is replaced whole: the new contents go to a temporary
// file beside the target, are flushed to disk and then renamed over it. A save that
// fails anywhere on the way leaves the old file untouched.
#include <functional>
#include <string>

#include "core/byte_device.h"

namespace varno {

// Runs `write` on a fresh temporary file in the target's directory. When `write`
// returns true and every byte reached the disk, the temporary replaces `path` and the
// result is true; otherwise the temporary is removed and the result is false. A `path`
// that exists but may not be written is never replaced.
bool saveFileAtomically(const std::string& path, const std::function<bool(ByteDevice&)>& write);

} // namespace varno
