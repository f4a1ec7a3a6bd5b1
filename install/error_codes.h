// SPDX-License-Identifier: MIT
#pragma once
// The directory search's and directory creation's numeric codes, as the installer's
// messages know them, and where each errno of this system goes.
namespace varno::install {

inline constexpr int Found = 0;
inline constexpr int ErrorFileNotFound = 2;
inline constexpr int ErrorPathNotFound = 3;
inline constexpr int ErrorAccessDenied = 5;
inline constexpr int ErrorInvalidHandle = 6;
inline constexpr int ErrorNotEnoughMemory = 8;
inline constexpr int ErrorInvalidEnvironment = 10;
inline constexpr int ErrorInvalidFormat = 11;
inline constexpr int ErrorNoMoreFiles = 18;
// Any code the messages have no text of.
inline constexpr int ErrorUnknown = 31;

// The code for an errno of a failed search (stat) or creation (mkdir).
int searchErrorCode(int error);
int creationErrorCode(int error);

} // namespace varno::install
