// SPDX-License-Identifier: MIT
#include "shell/about_box.h"

#include <cstdio>
#include <sstream>

namespace varno::shell {
namespace {

// "%s" of a format replaced once by the value.
std::string fill(std::string format, const std::string& value) {
    // The value goes in as plain text and is not scanned again, so the percent sign memoryText
    // puts in it stays as it is.
    const auto at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, value);
    return format;
}

// The value after "key:" on the first line that starts with the key, spaces trimmed.
std::string tableValue(std::string_view table, std::string_view key) {
    std::istringstream in{std::string(table)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        const auto colon = line.find(':', key.size());
        // Only blanks may stand between key and colon. "model name\t: X" matches "model name", but
        // "Processor revision: 3" does not match "Processor".
        if (colon == std::string::npos || line.find_first_not_of(" \t", key.size()) != colon)
            continue;
        const auto first = line.find_first_not_of(" \t", colon + 1);
        // An empty value ends the search. Later lines with the same key are not tried.
        if (first == std::string::npos)
            return {};
        const auto last = line.find_last_not_of(" \t\r");
        return line.substr(first, last - first + 1);
    }
    return {};
}

long long kilobytes(std::string_view meminfo, std::string_view key) {
    const std::string value = tableValue(meminfo, key);
    long long kb = -1;
    // Reads the leading number and ignores the unit, so "2048 kB" gives 2048. A missing key gives
    // an empty text, which converts nothing and ends as -1.
    if (std::sscanf(value.c_str(), "%lld", &kb) != 1 || kb < 0)
        return -1;
    return kb;
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

// The model comes first, with architecture and count in brackets: "M (x86_64, 4 processors)".
// Without a model the architecture takes its place, "x86_64 (4 processors)", and a count alone
// stands without brackets.
std::string processorText(const PlatformFacts& facts) {
    std::string text = facts.cpuModel.empty() ? facts.cpuArch : facts.cpuModel;
    std::string detail = facts.cpuModel.empty() ? "" : facts.cpuArch;
    if (facts.cpuCount > 0) {
        const std::string count =
            std::to_string(facts.cpuCount) + (facts.cpuCount == 1 ? " processor" : " processors");
        detail = detail.empty() ? count : detail + ", " + count;
    }
    if (text.empty())
        return detail.empty() ? "unknown" : detail;
    return detail.empty() ? text : text + " (" + detail + ")";
}

std::string memoryText(const PlatformFacts& facts) {
    // Also keeps a total of zero away from the division below. The percentage is cut, not rounded:
    // 2 of 3 gives 66%.
    if (facts.freeKb < 0 || facts.totalKb <= 0 || facts.freeKb > facts.totalKb)
        return "unknown";
    return memorySizeText(facts.freeKb) + " of " + memorySizeText(facts.totalKb) + " (" +
           std::to_string(facts.freeKb * 100 / facts.totalKb) + "%)";
}

} // namespace

std::string aboutFormat(int id) {
    switch (id) {
    case about_dlg::SystemVersion:
        return "Running on %s";
    case about_dlg::Mode:
        return "Kernel: %s";
    case about_dlg::Cpu:
        return "Processor: %s";
    case about_dlg::FreeResources:
        return "Free memory: %s";
    default:
        return {};
    }
}

std::string aboutLine(int id, const PlatformFacts& facts) {
    switch (id) {
    case about_dlg::SystemVersion:
        return fill(aboutFormat(id), orUnknown(facts.system));
    case about_dlg::Mode:
        return fill(aboutFormat(id), orUnknown(facts.kernel));
    case about_dlg::Cpu:
        return fill(aboutFormat(id), processorText(facts));
    case about_dlg::FreeResources:
        return fill(aboutFormat(id), memoryText(facts));
    // An id outside the four platform lines gives an empty text, as in aboutFormat.
    default:
        return {};
    }
}

void readMemory(std::string_view meminfo, PlatformFacts& facts) {
    // Both fields are overwritten, with -1 for a key that is absent, so no earlier reading
    // remains.
    facts.totalKb = kilobytes(meminfo, "MemTotal");
    facts.freeKb = kilobytes(meminfo, "MemAvailable");
}

std::string cpuModelName(std::string_view cpuinfo) {
    // Each key is looked for in the whole text before the next is tried, so "model name" wins even
    // when a "Processor" line stands above it. An empty value counts as not found.
    for (const char* key : {"model name", "Processor", "cpu model", "uarch"})
        if (std::string name = tableValue(cpuinfo, key); !name.empty())
            return name;
    return {};
}

std::string memorySizeText(long long kb) {
    constexpr long long Mb = 1024, Gb = 1024 * 1024;
    // The unit is chosen before rounding, so 1048575 kB reads "1024 MB" and one kB more reads "1.0
    // GB".
    if (kb < Gb)
        return std::to_string((kb + Mb / 2) / Mb) + " MB";
    // One decimal, rounded: 15.6 GB.
    const long long tenths = (kb * 10 + Gb / 2) / Gb;
    // Whole tenths are split into digits: 1572864 kB gives 15 tenths, "1.5 GB".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " GB";
}

const std::array<const char*, 9>& easterLines() {
    static const std::array<const char*, 9> lines = {
        "",
        "",
        "Dum loquimur, fugerit invida",
        "aetas: carpe diem,",
        "quam minimum credula postero.",
        "",
        "",
        "Horace, Odes I.11",
        "",
    };
    return lines;
}

} // namespace varno::shell
