// SPDX-License-Identifier: MIT
#include "core/consensus.h"

#include "core/pool_winners.h"
#include "core/scoring.h"

namespace varno {

// Polls the other players for one week and stores the outcome as the consensus player's own picks
// and tiebreaker. Each scored game is counted on its own, then the guesses are averaged, and only
// at the end is the week written back.
bool ComputeConsensus(PlayerList& players, const PoolSchedule& schedule, int week) {
    PlayerRecord* consensus = players.find(ConsensusPoolName);
    if (consensus == nullptr)
        return false;

    // Starting from a copy of the present week is what preserves the fields not computed here.
    WeekPicks result = consensus->week(week);
    const int games = scoredGames(schedule, week);
    for (int slot = 0; slot < games; ++slot) {
        const GameRecord& game = schedule.game(week, slot);
        int visitorVotes = 0;
        int homeVotes = 0;
        for (std::size_t i = 0; i < players.count(); ++i) {
            const PlayerRecord& player = players.player(i);
            if (&player == consensus)
                continue;
            // No pick never votes, even for a slot whose teams are still unfilled.
            const TeamId pick = player.week(week).picks[slot];
            if (pick == NoTeam)
                continue;
            // A pick that names neither side, such as TieTeam, counts for nobody.
            if (pick == game.visitor())
                ++visitorVotes;
            else if (pick == game.home())
                ++homeVotes;
        }
        result.picks[slot] = visitorVotes > homeVotes   ? game.visitor()
                             : homeVotes > visitorVotes ? game.home()
                                                        : TieTeam;
    }

    long long guessSum = 0;
    long long guessCount = 0;
    for (std::size_t i = 0; i < players.count(); ++i) {
        const PlayerRecord& player = players.player(i);
        if (&player == consensus)
            continue;
        const int guess = player.tiebreaker(week);
        // A negative guess enters neither sum nor count: 40, 44, 45 and -1 give 129 over 3, so 43.
        if (guess >= 0) {
            guessSum += guess;
            ++guessCount;
        }
    }
    // The empty case comes first so that nothing is divided by zero.
    result.tiebreaker = guessCount == 0 ? -1 : std::int16_t(roundedQuotient(guessSum, guessCount));

    consensus->week(week) = result;
    return true;
}

} // namespace varno
