// SPDX-License-Identifier: MIT
// The who-can-still-win window as the main window's command opens it: the listing,
// maximised, its printout, its help topic, Esc and Exit; a week without games opens
// nothing.
#include "nfl/qt/who_can_win_window.h"

#include <QListWidget>

#include "core/tests/scoring_fixture.h"
#include "dialogs/command_ids.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "ui/text_codec.h"

namespace varno::nfl {
namespace {

using varno::testing::ScoringPool;

// Week 3 of five games: the first three won by their visitors, CLE at DAL and the
// Monday game DEN at DET still open.
class WhoCanWinWindowTest : public nfl::testing::NflWindowTest {
protected:
    WhoCanWinWindowTest() {
        ScoringPool scoring;
        scoring.fillWeek(3, 5);
        for (int slot : {3, 4})
            scoring.schedule.game(3, slot).setWinner(NoTeam);
        scoring.add(ConsensusPoolName);
        for (auto [name, right, guess] :
             {std::tuple{"ANN", 5, 30}, {"BOB", 3, 40}, {"CAL", 0, 47}}) {
            PlayerRecord& player = scoring.add(name);
            scoring.pickRight(player, 3, right);
            player.week(3).tiebreaker = std::int16_t(guess);
        }
        pool.schedule = std::move(scoring.schedule);
        pool.players = std::make_unique<PlayerList>(std::move(scoring.players));
    }
    WhoCanWinWindow* command() {
        FeatureRequest request;
        request.command = cmd::WhoCanWin;
        request.week = 3;
        request.title = "Who Can Still Win - Week 3";
        return open<WhoCanWinWindow>(request);
    }
    static std::vector<std::string> shownLines(const WhoCanWinWindow& window) {
        std::vector<std::string> lines;
        for (int i = 0; i < window.list()->count(); ++i)
            lines.push_back(ui::fromQString(window.list()->item(i)->text()));
        return lines;
    }
};

TEST_F(WhoCanWinWindowTest, ListsWhoCanStillWinMaximised) {
    WhoCanWinWindow* window = command();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), "Who Can Still Win - Week 3");
    EXPECT_TRUE(window->isMaximized() || window->windowState() & Qt::WindowMaximized);
    // BOB, level with ANN so far, picked the home teams of the open games; CAL is three
    // behind with two games to go.
    EXPECT_EQ(shownLines(*window),
              (std::vector<std::string>{
                  "Without a result: CLE at DAL, DEN at DET (Monday).",
                  "One way for each: the team every open game must credit, then the Monday game.",
                  "",
                  "CAN STILL WIN THE WEEK",
                  "ANN   CLE; Monday: DEN wins, any total",
                  "BOB   DAL; Monday: DET wins, any total",
                  "",
                  "OUT",
                  "CAL",
              }));
    EXPECT_EQ(window->list()->geometry(), window->client()->rect());

    port.expectHelp(HelpFile::Main, WhoCanWinHelpTopic);
    window->runCommand(dialog_ids::Help);
}

TEST_F(WhoCanWinWindowTest, PrintsTheTitleThenTheListing) {
    WhoCanWinWindow* window = command();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> texts = printed(*window, "Who Can Still Win");
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], "WHO CAN STILL WIN - WEEK 3");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()), shownLines(*window));
}

TEST_F(WhoCanWinWindowTest, AWeekWithoutGamesOpensNothing) {
    pool.schedule.setGamesPerWeek(3, 0);
    port.expectBeep().expectMessage("There are no games in Week 3.", MessageIcon::Stop);
    const ui::FeatureWindowContext context{nullptr, pool, port, printing, {}, {}};
    FeatureRequest request;
    request.command = cmd::WhoCanWin;
    request.week = 3;
    EXPECT_EQ(windows.open(context, request), FeatureResult::Done);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<WhoCanWinWindow*>(widget), nullptr);
}

TEST_F(WhoCanWinWindowTest, EscapeAndExitClose) {
    expectEscapeAndExitClose<WhoCanWinWindow>(
        [this] { return command(); }, [](WhoCanWinWindow& window) { return window.list(); });
}

} // namespace
} // namespace varno::nfl
