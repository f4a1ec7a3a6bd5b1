// SPDX-License-Identifier: MIT
#include "core/week_prompt.h"

#include <array>

#include "core/format_text.h"

namespace varno {

namespace {

// String-table texts 10-17 and 37, in prompt order.
constexpr std::array<const char*, 9> PromptFormats = {
    "Enter Players' Picks for what week (1-%d)?", "Enter NFL results for what week (1-%d)?",
    "Show POOL standings for what week (1-%d)?",  "Show season standings thru what week (1-%d)?",
    "Print Pick Sheet for what week (1-%d)?",     "Print Tally Sheet for what week (1-%d)?",
    "NFL Schedule for what week (1-%d)?",         "Possible winners for what week (1-%d)?",
    "Enter point spreads for what week (1-%d)?"};

} // namespace

// The number is checked while still an int: cast to std::size_t first, a negative one would index
// far past the table.
std::string weekPromptText(int promptNumber, int lastWeek) {
    if (promptNumber < 0 || promptNumber >= static_cast<int>(PromptFormats.size()))
        return {};
    return formatText(PromptFormats[static_cast<std::size_t>(promptNumber)], lastWeek);
}

std::optional<unsigned> readUnsigned(std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return std::nullopt;
    std::size_t end = text.find_last_not_of(' ');
    unsigned long long value = 0;
    // Blanks are trimmed only at the ends, so " 12 " gives 12, while "1 2", "+3" and "-3" give
    // nothing.
    for (std::size_t i = begin; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        // Tested after each digit, so value stays small enough that the next multiplication by ten
        // cannot overflow 64 bits, however long the text is.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

int wrapWeek(long long week, int lastWeek) {
    if (week > lastWeek)
        return 1;
    if (week < 1)
        return lastWeek;
    return static_cast<int>(week);
}

int stepWeek(std::string_view editText, int delta, int lastWeek) {
    // Widened to a signed type before delta is added, so 0 - 1 is -1 and not a huge unsigned
    // number. With lastWeek 17, "17" and +1 give 18 and so 1; "1" and -1 give 0 and so 17.
    return wrapWeek(static_cast<long long>(readUnsigned(editText).value_or(0)) + delta, lastWeek);
}

bool isValidWeekText(std::string_view editText, int lastWeek) {
    auto n = readUnsigned(editText);
    return n && *n >= 1 && *n <= static_cast<unsigned>(lastWeek);
}

int weekPrompt(UserPort& port, int promptNumber, std::int16_t& currentWeek,
               const std::function<void()>& changed, int lastWeek) {
    const std::string prompt = weekPromptText(promptNumber, lastWeek);
    if (prompt.empty())
        return 2; // no such prompt: nothing to ask, the command does not run
    // Stores the week before calling back, so the callback already sees the new value. An empty
    // std::function would throw when called, hence the test.
    auto set = [&](std::int16_t week) {
        currentWeek = week;
        if (changed)
            changed();
    };
    if (currentWeek > lastWeek || currentWeek < 1)
        set(1);
    const std::optional<std::string> text =
        port.askWeek(WeekRequest{prompt, std::to_string(currentWeek), lastWeek});
    if (!text) {
        set(1);
        return 2;
    }
    // Only numbers that fit std::int16_t are taken over. One that fits but lies outside
    // 1..lastWeek is stored as it is, and becomes 1 at the next call's check above.
    auto n = readUnsigned(*text);
    set(n && *n <= 0x7FFF ? static_cast<std::int16_t>(*n) : std::int16_t{1});
    return 1;
}

std::string clipToSize(std::string_view text, int size) {
    // The size counts the terminator, so 1 leaves no room for text; returning here also keeps size
    // - 1 from going negative before the cast.
    if (size <= 1)
        return {};
    return std::string(text.substr(0, static_cast<std::size_t>(size - 1)));
}

std::array<bool, MaxTeamId + 1> secondGroupEnabled(const League& league, int firstGroupTeam) {
    // Starts all false, so an id that is no team of the league stays disabled.
    std::array<bool, MaxTeamId + 1> enabled{};
    for (const TeamId t : league.teams())
        enabled[static_cast<std::size_t>(t)] = t != firstGroupTeam;
    return enabled;
}

} // namespace varno
