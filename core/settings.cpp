// SPDX-License-Identifier: MIT
#include "core/settings.h"

#include <climits>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/byte_device.h"

namespace varno {

namespace {

struct Line {
    std::string_view text; // without its line break
    std::string_view end;  // "\r\n", "\n", or "\r" or "" for an unterminated last line
};

std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) {
            // A last line may end in a lone carriage return; it is a break, not text.
            std::string_view rest = bytes.substr(pos);
            std::size_t textEnd = rest.ends_with('\r') ? rest.size() - 1 : rest.size();
            lines.push_back({rest.substr(0, textEnd), rest.substr(textEnd)});
            break;
        }
        std::size_t textEnd = nl > pos && bytes[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(
            {bytes.substr(pos, textEnd - pos), bytes.substr(textEnd, nl + 1 - textEnd)});
        pos = nl + 1;
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The section a header line opens, nothing for other lines.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entryOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Entry{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Where a section's header and its last entry or other non-blank line are.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t lastFilled = 0;
    std::optional<std::size_t> keyLine;
};

std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view section,
                                       std::string_view key) {
    std::optional<SectionSpan> span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionOf(lines[i].text)) {
            if (span)
                break;
            if (sameName(*name, section))
                span = SectionSpan{i, i, std::nullopt};
            continue;
        }
        if (!span)
            continue;
        if (!trim(lines[i].text).empty())
            span->lastFilled = i;
        auto entry = entryOf(lines[i].text);
        if (entry && !span->keyLine && sameName(entry->key, key))
            span->keyLine = i;
    }
    return span;
}

} // namespace

std::optional<std::string> SettingsText::value(std::string_view section,
                                               std::string_view key) const {
    auto lines = splitLines(bytes_);
    auto span = findSection(lines, section, key);
    if (!span || !span->keyLine)
        return std::nullopt;
    return std::string(unquote(entryOf(lines[*span->keyLine].text)->value));
}

void SettingsText::set(std::string_view section, std::string_view key, std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    auto lines = splitLines(bytes_);
    // New lines follow the file's own line breaks.
    std::string_view lineEnd = "\r\n";
    for (const Line& line : lines)
        if (line.end.ends_with('\n')) {
            lineEnd = line.end;
            break;
        }
    std::string entry = std::string(key) + "=" + std::string(value);
    // The break that ends a line which had none: a text ending in a carriage return
    // needs a whole CRLF after it, or "\r" + "\n" would read as the break and cut
    // the carriage return off the text.
    auto breakAfter = [&](const Line& line) -> std::string_view {
        if (line.end.ends_with('\n'))
            return line.end;
        return line.text.ends_with('\r') ? std::string_view("\r\n") : lineEnd;
    };

    std::string out;
    out.reserve(bytes_.size() + entry.size() + section.size() + 8);
    auto append = [&](std::string_view text, std::string_view end) {
        out.append(text);
        out.append(end);
    };
    auto span = findSection(lines, section, key);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (span && span->keyLine == i) {
            append(entry, line.end);
            continue;
        }
        if (span && !span->keyLine && span->lastFilled == i) {
            append(line.text, breakAfter(line));
            append(entry, lineEnd);
            continue;
        }
        if (!span && i + 1 == lines.size())
            append(line.text, breakAfter(line)); // a new section follows
        else
            append(line.text, line.end);
    }
    if (!span) {
        append("[" + std::string(section) + "]", lineEnd);
        append(entry, lineEnd);
    }
    bytes_ = std::move(out);
}

int settingsInteger(const std::optional<std::string>& value, int defaultValue) {
    if (!value)
        return defaultValue;
    std::string_view s = trim(*value);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return defaultValue;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        if (n > (long long)INT_MAX + 1)
            n = (long long)INT_MAX + 1;
    }
    if (negative)
        return int(-n);
    return n > INT_MAX ? INT_MAX : int(n);
}

SettingsText SettingsFile::load() const {
    std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path_);
    if (!bytes)
        return {};
    return SettingsText(std::string(bytes->begin(), bytes->end()));
}

int SettingsFile::readInt(std::string_view section, std::string_view key, int defaultValue) const {
    return settingsInteger(load().value(section, key), defaultValue);
}

std::string SettingsFile::readText(std::string_view section, std::string_view key,
                                   std::string_view defaultValue, std::size_t maxLength) const {
    auto value = load().value(section, key);
    if (!value)
        return std::string(defaultValue);
    return value->substr(0, maxLength);
}

bool SettingsFile::write(const std::vector<SettingsEntry>& entries) {
    // A file that is there but cannot be read, or is no regular file (a named pipe, a
    // device), is not replaced by the few keys written.
    if (unreadableFileReason(path_))
        return false;
    SettingsText text = load();
    const std::string before = text.bytes();
    for (const SettingsEntry& entry : entries)
        text.set(entry.section, entry.key, entry.value);
    const std::string& bytes = text.bytes();
    // Every exit writes the settings; a file that already says it all is left alone,
    // its date included, and no disk flush holds up the exit.
    if (bytes == before && std::filesystem::is_regular_file(path_))
        return true;
    return saveFileAtomically(path_, [&](ByteDevice& device) {
        return device.write(bytes.data(), bytes.size()) == bytes.size() && !device.error();
    });
}

bool SettingsFile::writeText(std::string_view section, std::string_view key,
                             std::string_view value) {
    return write({{std::string(section), std::string(key), std::string(value)}});
}

bool SettingsFile::writeInt(std::string_view section, std::string_view key, int value) {
    return writeText(section, key, std::to_string(value));
}

} // namespace varno
