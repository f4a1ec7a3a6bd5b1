// SPDX-License-Identifier: MIT
#pragma once
// The version both programs' About boxes name.
namespace varno {

inline constexpr const char* ProgramVersionLine = "Version 3.0";

} // namespace varno
