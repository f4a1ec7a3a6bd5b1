// SPDX-License-Identifier: MIT
#pragma once
// The games file of the open NFL data as it is published: a header naming its many
// columns, one row per game of every season since 1999, playoffs included. A pool takes
// one season's regular season (game type REG) from it, each week's games in the file's
// order, which is their kickoff order. The columns are found by the header's names, so
// columns added or moved by a later edition change nothing; fields may be quoted ("" is
// an empty field) and lines end in CRLF or LF.
//
// What a row gives the schedule:
// - the teams by the league's codes (and the common aliases LAR for LA, WSH for WAS);
// - both scores: the winner (equal scores: TIE) and the winner's and loser's points;
//   no scores: an open game;
// - spread_line, the home team's expected margin: positive favours the home team by that
//   many points, negative the visitor, 0 is a pick 'em; empty: none published;
// - gameday (yyyy-mm-dd) and gametime (hh:mm), US Eastern: the kickoff.
// Every row of the season that cannot be taken is named with its line and reason; a
// file with any such row is refused whole.
#include <string_view>
#include <vector>

#include "core/schedule_csv.h"

namespace varno {

// The header names the columns a pool needs.
bool isOpenDataGames(std::string_view csv);
// The seasons with regular-season rows, ascending; none for a file that is not the games
// file of the open data.
std::vector<int> openDataSeasons(std::string_view csv);
// The regular season of `season` as a season of the NFL league with results, spreads and
// kickoffs; slots count from 0 in each week.
SeasonCsvRead readOpenDataSeason(std::string_view csv, int season);

} // namespace varno
