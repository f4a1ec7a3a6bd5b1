// SPDX-License-Identifier: MIT
#pragma once
// The compressor that makes the medium's compressed files (and the tests' fixtures).
#include <string>
#include <string_view>

namespace varno::install {

// `data` in the compressed format; `lastNameChar` is the header's record of the file
// name's last character (0 when the medium keeps the name).
std::string compressLz(std::string_view data, char lastNameChar = 0);

} // namespace varno::install
