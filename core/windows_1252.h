#pragma once
// The program's text encoding, Windows-1252, and the one place where the file system's
// UTF-8 meets it: a path shown in a message.
#include <string>
#include <string_view>

namespace varno {

// The character of a byte (the five bytes the code page leaves unassigned stand for the
// C1 control of the same value, so no byte is lost).
char32_t windows1252Character(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int windows1252Byte(char32_t character);

// A file or folder name as the file system gives it (UTF-8), as the program's text for a
// message: each character as its byte, '?' for one the code page lacks. A byte that
// begins no UTF-8 character (a name written in a single-byte code) is kept as it is.
std::string pathText(std::string_view path);

} // namespace varno
