// SPDX-License-Identifier: MIT
// Any bytes as the picks program's built-in table followed by a picks file: every week
// shows at most 15 games, each with the teams the table holds, and the dialog, the
// review and the printout built from any record keep within the week's games.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/picks_file.h"
#include "picks/companion_schedule.h"
#include "picks/pick_entry.h"
#include "picks/review.h"
#include "picks/week_files.h"

using namespace varno;
using namespace varno::picks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<CompanionSchedule> schedule = CompanionSchedule::fromBytes(bytes);
    if (!schedule) {
        if (size >= CompanionTableUsed)
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> rest(data + CompanionTableUsed, data + size);
    MemoryDevice file(rest);
    const std::optional<PicksFileRecord> record = readPicksFile(file);
    if (const std::optional<int> week = weekOfFileName(bytes.substr(CompanionTableUsed));
        week && (*week < 1 || *week > 17))
        std::abort();
    for (int w = 1; w <= CompanionWeeks; ++w) {
        const CompanionWeek week = weekOf(*schedule, w);
        if (week.games < 0 || week.games > CompanionSlots)
            std::abort();
        const PickForm form = openingForm(record, week);
        for (int s = 0; s < CompanionSlots; ++s) {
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
        for (int s = week.games; s < CompanionSlots; ++s)
            if (!texts.visitors[std::size_t(s)].empty() || !texts.homes[std::size_t(s)].empty())
                std::abort();
        if (printedPicks(*record, week).games.size() != std::size_t(week.games))
            std::abort();
    }
    return 0;
}
