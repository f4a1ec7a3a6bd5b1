// SPDX-License-Identifier: MIT
#pragma once
// Windows-1252, the code page of the programs' text, and UTF-8, the file system's own
// encoding of names: the one table between the two, for the file names made of text and
// for the windowing layer's conversions, and for a path shown in a message.
#include <optional>
#include <string>
#include <string_view>

namespace varno {

// The character of a byte; the five bytes the code page leaves unassigned stand for the
// C1 control of the same value, so no byte is lost.
char32_t unicodeOf1252(char byte);
// The byte of a character, or -1 when the code page has none.
int byteOf1252(char32_t character);

std::string utf8From1252(std::string_view text);

// What becomes of a character the code page has no byte for.
enum class Unmapped { Refuse, Question };
// UTF-8 as Windows-1252 text. Nothing when it is no valid UTF-8 (an overlong form, a
// surrogate, a sequence cut short), or when a character has no byte and `unmapped` says
// Refuse; with Question such a character becomes one '?'.
std::optional<std::string> text1252FromUtf8(std::string_view utf8, Unmapped unmapped);

// A file or folder name as the file system gives it (UTF-8), as the program's text for a
// message: each character as its byte, '?' for one the code page lacks. A byte that
// begins no UTF-8 character (a name written in a single-byte code) is kept as it is.
std::string pathText(std::string_view path);

} // namespace varno
