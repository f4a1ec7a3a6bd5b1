// SPDX-License-Identifier: MIT
#pragma once
// PLAYERS.DTW where the user may be asked: loading (with the start-up question and the
// conversion of an obsolete file) and writing under a new name.
#include <string_view>

#include "core/pool.h"
#include "core/user_port.h"

namespace varno {

// What a load leaves the caller: a player list to go on with, or nothing to go on with,
// so the program (at start-up) or the command must stop.
enum class PlayersFileLoad { Loaded, Stop };

// Reads pool.PlayersFilePath into pool.players (active players only). Asks "PLAYERS_Q"
// when the file is missing and offers to convert an obsolete file. A damaged file gives
// what precedes the damage, once a copy of it as found is kept (core/damaged_file.h).
PlayersFileLoad LoadPlayersFile(Pool& pool, UserPort& port);
// Writes the active players to pool.PlayersFilePath, asking before it replaces an
// existing file. True when written.
bool WritePlayersFileAs(Pool& pool, UserPort& port);

// The start-up question shown when the players file cannot be opened.
ChoiceDialog playersFileQuestion();
inline constexpr int PlayersQuestionYes = 6;
inline constexpr int PlayersQuestionNo = 7;
inline constexpr int PlayersQuestionBrowse = 1;

// The open-file dialog "Find Players File" (Browse... and the Open command).
FileDialog findPlayersFileDialog();
// The schedule file can never be taken for a players file: true when the name without
// its directory is NFLSCHED.DTW in any letter case.
bool isRefusedPlayersFileName(std::string_view path);

} // namespace varno
