// SPDX-License-Identifier: MIT
#pragma once
// "ABOUT_DLG": the fixed lines, the four platform lines and the hidden window's text.
#include "dialogs/dialog_ids.h"
#include "dialogs/program_version.h"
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
inline constexpr const char* AboutVersionLine = ProgramVersionLine;

// What the running system tells about itself, in its own terms: the system's name and
// version, its kernel, the processor and the memory free for programs. Empty or -1 where
// the system does not tell.
struct PlatformFacts {
    std::string system;    // e.g. "Debian GNU/Linux 12 (bookworm)"
    std::string kernel;    // e.g. "Linux 6.1.0-18-amd64"
    std::string cpuModel;  // e.g. "Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz"
    std::string cpuArch;   // e.g. "x86_64"
    int cpuCount = 0;      // processors the system runs programs on
    long long freeKb = -1; // memory available to programs, in kB
    long long totalKb = -1;
};

// The static text of control 202..205, which the box uses as the format of its line.
std::string aboutFormat(int id);
// The line shown in control 202..205 for these facts.
std::string aboutLine(int id, const PlatformFacts& facts);

// From the text of /proc/meminfo: "MemAvailable" and "MemTotal" in kB into the facts;
// left at -1 when the text does not tell them.
void readMemory(std::string_view meminfo, PlatformFacts& facts);
// From the text of /proc/cpuinfo: the first "model name" (or "Processor", "cpu model",
// "uarch", as other processors name it); empty when none is there.
std::string cpuModelName(std::string_view cpuinfo);
// A size given in kB as people read it: "512 MB", "15.6 GB".
std::string memorySizeText(long long kb);

// The window a Shift+Ctrl click on the icon opens over the box.
inline constexpr const char* EasterCaption = "Carpe diem";
const std::array<const char*, 9>& easterLines();

} // namespace varno::shell
