// SPDX-License-Identifier: MIT
#pragma once
// A pool for the sheet tests, of either league: weeks of invented games (the league's
// team 2g+1 in number order visiting its team 2g+2 in slot g: 1995's numbers 2g+1 and
// 2g+2), players P001, P002, ... with picks and tiebreakers, and the consensus player.
#include <memory>
#include <string>
#include <vector>

#include "core/consensus.h"
#include "core/format_text.h"
#include "core/league.h"
#include "core/player_record.h"
#include "core/pool.h"
#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::testing {

struct SheetPool {
    Pool pool;

    explicit SheetPool(const League& league = league1995()) { reset(league); }

    // Starts again with a pool of the league in its default season: no games, the
    // consensus player alone.
    void reset(const League& league) {
        pool.schedule = PoolSchedule(league);
        pool.schedule.setSeason(league.defaultSeason);
        pool.players = std::make_unique<PlayerList>(150, 30);
        pool.players->insert(makeConsensusPlayer(league));
        pool.config.year = std::to_string(league.defaultSeason);
    }

    PlayerList& players() { return *pool.players; }
    const League& league() const { return pool.schedule.league(); }

    static TeamId visitorOf(int slot, const League& league = league1995()) {
        return league.teams()[std::size_t(2 * slot)];
    }
    static TeamId homeOf(int slot, const League& league = league1995()) {
        return league.teams()[std::size_t(2 * slot + 1)];
    }

    // The week's games; with results the visitor wins 20-10 (a Monday total of 30).
    void fillWeek(int week, int games, bool withResults = true) {
        pool.schedule.setGamesPerWeek(week, games);
        for (int slot = 0; slot < games; ++slot) {
            GameRecord& game = pool.schedule.game(week, slot);
            game.setVisitor(visitorOf(slot, league()));
            game.setHome(homeOf(slot, league()));
            game.setWinner(withResults ? visitorOf(slot, league()) : NoTeam);
            game.setWinPoints(withResults ? 20 : -1);
            game.setLosePoints(withResults ? 10 : -1);
        }
    }

    // Weeks 1..weeks of full weeks of decided games (15 in 1995, 16 in the NFL) with
    // half-point and whole-point spreads (a visiting and a home favourite in turn), and
    // the spread feature on.
    void fillSpreadSeason(int weeks) {
        const int games = league().slotsPerWeek;
        for (int week = 1; week <= weeks; ++week) {
            fillWeek(week, games);
            for (int slot = 0; slot < games; ++slot)
                pool.schedule.game(week, slot).setSpread(slot % 2 ? 3.5 : 107.0);
        }
        pool.config.pointSpreadOn = true;
    }

    // Players P001..Pcount (added to those already there). Player i picks the visitor in
    // the slots below i % (games + 1) of each filled week and guesses 20 + i.
    void addPlayers(int count) {
        const int first = int(players().count());
        for (int i = first; i < first + count; ++i) {
            auto player = std::make_unique<PlayerRecord>(formatText("P%03d", i), true, league());
            for (int week = 1; week <= 18; ++week) {
                const int games = pool.schedule.gamesPerWeek(week);
                for (int slot = 0; slot < games; ++slot)
                    player->week(week).picks[slot] =
                        slot < i % (games + 1) ? visitorOf(slot, league()) : homeOf(slot, league());
                player->week(week).tiebreaker = std::int16_t(20 + i);
            }
            players().insert(std::move(player));
        }
        for (int week = 1; week <= 18; ++week)
            ComputeConsensus(players(), pool.schedule, week);
    }

    PlayerRecord& player(const std::string& poolName) { return *players().find(poolName); }
};

// Prints a sheet on a recording device as the print service would, every page.
struct PrintedSheet {
    print::RecordingDevice device;
    print::DialogInfo info;
    print::PrintError result = print::PrintError::None;

    // On the recording device's own 8 by 10.5 inches, or on the given printer.
    explicit PrintedSheet(print::Printout& printout, print::RecordingDevice printer = {})
        : device(std::move(printer)) {
        info = print::preparePrintout(printout, device);
        result = print::printPages(printout, device, {});
    }

    const print::RecordingDevice::Drawn* find(int page, const std::string& text) const {
        for (const auto& d : device.drawn())
            if (d.page == page && d.text == text)
                return &d;
        return nullptr;
    }
    bool hasText(int page, const std::string& text) const { return find(page, text) != nullptr; }
    // Drawn items on the page whose text starts with the prefix.
    std::vector<print::RecordingDevice::Drawn> startingWith(int page,
                                                            const std::string& prefix) const {
        std::vector<print::RecordingDevice::Drawn> found;
        for (const auto& d : device.drawnOnPage(page))
            if (d.text.rfind(prefix, 0) == 0)
                found.push_back(d);
        return found;
    }
};

} // namespace varno::testing
