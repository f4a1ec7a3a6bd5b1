#include "shell/about_box.h"

#include <cstdio>
#include <sstream>

namespace varno::shell {
namespace {

// "%s" of a format replaced once by the value.
std::string fill(std::string format, const std::string& value) {
    const auto at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, value);
    return format;
}

long long meminfoValue(std::string_view meminfo, std::string_view key) {
    std::istringstream in{std::string(meminfo)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':') {
            long long value = -1;
            if (std::sscanf(line.c_str() + key.size() + 1, "%lld", &value) == 1)
                return value;
            return -1;
        }
    }
    return -1;
}

} // namespace

std::string aboutFormat(int id) {
    switch (id) {
    case about_dlg::SystemVersion:
        return "Running under Windows ver. %s";
    case about_dlg::Mode:
        return "in %s";
    case about_dlg::Cpu:
        return "on a %s CPU";
    case about_dlg::FreeResources:
        return "Free System Resources: %s";
    default:
        return {};
    }
}

std::string aboutLine(int id, const PlatformFacts& facts) {
    switch (id) {
    case about_dlg::SystemVersion:
        return fill(aboutFormat(id), facts.systemVersion);
    case about_dlg::Mode:
        return fill(aboutFormat(id), facts.protectedMode ? "Enhanced mode" : "Unrecognized mode");
    case about_dlg::Cpu:
        return fill(aboutFormat(id), facts.cpu.empty() ? "Unk" : facts.cpu);
    case about_dlg::FreeResources: {
        const std::string value =
            facts.freeMemoryPercent < 0 ? "Unk" : std::to_string(facts.freeMemoryPercent) + "%";
        return fill(aboutFormat(id), value);
    }
    default:
        return {};
    }
}

int freeMemoryPercent(std::string_view meminfo) {
    const long long total = meminfoValue(meminfo, "MemTotal");
    const long long available = meminfoValue(meminfo, "MemAvailable");
    if (total <= 0 || available < 0 || available > total)
        return -1;
    return int(available * 100 / total);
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
