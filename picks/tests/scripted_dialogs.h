// SPDX-License-Identifier: MIT
#pragma once
// The picks program's two dialogs as the tests play them, without windows.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picks/companion.h"
#include "picks/companion_texts.h"
#include "picks/pick_entry.h"

namespace varno::picks {

// The picks dialog as the tests play it: each call takes the next scripted hand, which
// sees the week and the picks the dialog opened with and ends it with OK or Cancel.
class ScriptedDialogs : public CompanionDialogs {
public:
    using Hand = std::function<bool(const CompanionWeek&, std::optional<PicksFileRecord>&)>;
    std::deque<Hand> hands;
    std::deque<int> reviewEnds;
    std::vector<int> weeksShown;
    std::vector<std::optional<PicksFileRecord>> openedWith;
    std::vector<ReviewTexts> reviewed;

    bool editPicks(const CompanionWeek& week, std::optional<PicksFileRecord>& picks) override {
        weeksShown.push_back(week.week);
        openedWith.push_back(picks);
        if (hands.empty()) {
            ADD_FAILURE() << "picks dialog not expected";
            return false;
        }
        Hand hand = std::move(hands.front());
        hands.pop_front();
        return hand(week, picks);
    }
    int review(const ReviewTexts& texts) override {
        reviewed.push_back(texts);
        if (reviewEnds.empty()) {
            ADD_FAILURE() << "review not expected";
            return rev_dlg::Ok;
        }
        const int end = reviewEnds.front();
        reviewEnds.pop_front();
        return end;
    }
    ~ScriptedDialogs() override {
        EXPECT_TRUE(hands.empty()) << "a picks dialog did not open";
        EXPECT_TRUE(reviewEnds.empty()) << "a review did not open";
    }
};

// OK pressed over these picks: every game its home team unless `visitors` says the
// visitor, with OK's checks as the dialog runs them.
inline ScriptedDialogs::Hand pickAndOk(UserPort& port, std::string name, std::string tiebreaker,
                                       bool visitors = false) {
    return [&port, name, tiebreaker, visitors](const CompanionWeek& week,
                                               std::optional<PicksFileRecord>& picks) {
        PickForm form{name, tiebreaker, {}};
        for (int slot = 0; slot < week.games; ++slot)
            form.sides[std::size_t(slot)] = visitors ? Side::Visitor : Side::Home;
        return checkPicks(form, week, picks, port).end == PickCheck::End::Ok;
    };
}
inline ScriptedDialogs::Hand cancel() {
    return [](const CompanionWeek&, std::optional<PicksFileRecord>&) { return false; };
}

} // namespace varno::picks
