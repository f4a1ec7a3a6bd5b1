// SPDX-License-Identifier: MIT
#pragma once
// Case of single-byte Windows-1252 text, for the few comparisons the program makes
// without regard to case (a picks file's pool name, file names in a folder).
#include <string_view>

namespace varno {

// The capital of a Windows-1252 letter (a-z, the accented small letters, š œ ž ÿ);
// every other byte as it is.
char upperCase1252(char c);
// Equal when upper-cased byte by byte.
bool equalIgnoringCase(std::string_view a, std::string_view b);

} // namespace varno
