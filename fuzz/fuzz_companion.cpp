// SPDX-License-Identifier: MIT
// Any bytes as the picks program's built-in table followed by a picks file, and the same
// bytes as a season handed out (a pool's schedule file): every week shows at most the
// league's games, each with the teams the season holds, and the dialog, the review and
// the printout built from any record keep within the week's games.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/picks_file.h"
#include "core/schedule.h"
#include "picks/companion_schedule.h"
#include "picks/pick_entry.h"
#include "picks/review.h"
#include "picks/week_files.h"

using namespace varno;
using namespace varno::picks;

namespace {

void checkWeeks(const CompanionSchedule& schedule, const std::optional<PicksFileRecord>& record) {
    for (int w = 1; w <= schedule.weeks(); ++w) {
        const CompanionWeek week = weekOf(schedule, w);
        if (week.games < 0 || week.games > week.slotCount || week.slotCount > MaxSlotsPerWeek)
            std::abort();
        const PickForm form = openingForm(record, week);
        for (int s = 0; s < MaxSlotsPerWeek; ++s) {
            const Side side = form.sides[std::size_t(s)];
            if (side != Side::None && !showsButton(week, s, side))
                std::abort();
            if (s >= week.games &&
                (showsButton(week, s, Side::Visitor) || showsButton(week, s, Side::Home)))
                std::abort();
        }
        if (!record)
            continue;
        const ReviewTexts texts = reviewTexts(*record, week);
        for (int s = week.games; s < MaxSlotsPerWeek; ++s)
            if (!texts.visitors[std::size_t(s)].empty() || !texts.homes[std::size_t(s)].empty())
                std::abort();
        if (printedPicks(*record, week).games.size() != std::size_t(week.games))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::uint8_t> whole(data, data + size);
    MemoryDevice asSchedule(whole);
    PoolSchedule pool;
    if (readSchedule(pool, asSchedule)) {
        const CompanionSchedule season = CompanionSchedule::fromSchedule(pool);
        if (&season.league() != &pool.league() || season.weeks() != pool.league().weeksOffered)
            std::abort();
        checkWeeks(season, std::nullopt);
    }
    const std::optional<CompanionSchedule> schedule = CompanionSchedule::fromBytes(bytes);
    if (!schedule) {
        if (size >= CompanionTableUsed)
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> rest(data + CompanionTableUsed, data + size);
    MemoryDevice file(rest);
    const std::optional<PicksFileRecord> record = readPicksFile(file);
    if (const std::optional<int> week =
            weekOfFileName(bytes.substr(CompanionTableUsed), schedule->weeks());
        week && (*week < 1 || *week > 17))
        std::abort();
    checkWeeks(*schedule, record);
    return 0;
}
