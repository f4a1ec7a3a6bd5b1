#pragma once
// "ABOUT_DLG": the fixed lines, the four platform lines and the hidden window's text.
#include "dialogs/dialog_ids.h"
#include <array>
#include <string>
#include <string_view>

namespace varno::shell {

namespace about_dlg {
using dialog_ids::Ok;
inline constexpr int SystemVersion = 202;
inline constexpr int Mode = 203;
inline constexpr int Cpu = 204;
inline constexpr int FreeResources = 205;
} // namespace about_dlg

inline constexpr const char* AboutCaption = "About VARNO for Windows";
inline constexpr const char* AboutTitleLine = "VARNO for Windows";
inline constexpr const char* AboutVersionLine = "Version 3.0";

// What the running system tells about itself. The old modes and processor families do
// not exist any more: every present system runs protected with virtual memory, which is
// what the enhanced mode was.
struct PlatformFacts {
    std::string systemVersion; // e.g. "Debian GNU/Linux 12 (bookworm)"
    bool protectedMode = true;
    std::string cpu;            // e.g. "x86_64"; empty when unknown
    int freeMemoryPercent = -1; // -1 when unknown
};

// The static text of control 202..205, which the box uses as the format of its line.
std::string aboutFormat(int id);
// The line shown in control 202..205 for these facts.
std::string aboutLine(int id, const PlatformFacts& facts);

// The free share of memory from the text of /proc/meminfo ("MemAvailable" of
// "MemTotal"); -1 when the text does not tell.
int freeMemoryPercent(std::string_view meminfo);

// The window a Shift+Ctrl click on the icon opens over the box.
inline constexpr const char* EasterCaption = "Carpe diem";
const std::array<const char*, 9>& easterLines();

} // namespace varno::shell
