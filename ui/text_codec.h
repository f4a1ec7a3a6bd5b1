// SPDX-License-Identifier: MIT
#pragma once
// Conversion between the program's single-byte Windows-1252 text and Qt's QString.
// This is the only place where the two meet.
#include <QString>
#include <string>
#include <string_view>

namespace varno::ui {

// Every byte maps to one character (the five bytes unassigned in Windows-1252 map to
// the C1 control of the same value, so no byte is lost).
QString toQString(std::string_view text);

// Characters without a Windows-1252 byte become '?'.
std::string fromQString(const QString& text);

// True when every character of the text has a Windows-1252 byte.
bool representable(const QString& text);

} // namespace varno::ui
