// SPDX-License-Identifier: MIT
#pragma once
// One scheduled game: teams, result and point spread (stream type 1004), and in the NFL
// league its kickoff too (type 1014).
#include <cstdint>
#include <string_view>

#include "core/league.h"
#include "core/object_stream.h"
#include "core/teams.h"

namespace varno {

// When a game starts, as the league publishes it: the US Eastern wall clock.
struct Kickoff {
    std::int32_t date = 0;  // yyyymmdd; 0 = not known
    std::int16_t time = -1; // hhmm; -1 = not known
    bool known() const { return date != 0; }
    bool operator==(const Kickoff&) const = default;
};

class GameRecord final : public Streamable {
public:
    GameRecord() = default;
    explicit GameRecord(const League& league) : league_(&league) {}

    std::uint16_t typeId() const override { return league_->files.gameType; }
    // 13 bytes in field order; a league with kickoffs adds the date (int32) and the
    // time (int16).
    void writeFields(ObjectStream& out) const override;
    void readFields(ObjectStream& in) override;
    const League& league() const { return *league_; }

    TeamId visitor() const { return visitor_; }
    TeamId home() const { return home_; }
    // A stored winner above the league's last number (31, the tie, in 1995) is reset to
    // 0 in the record before it is returned.
    TeamId winner();
    // Winner without the reset, for code that only reads (scoring of a const schedule
    // treats such a value as 0 too).
    TeamId winnerValue() const { return winner_ > league_->lastTeamId() ? NoTeam : winner_; }
    double spread() const { return spread_; }
    std::int16_t winPoints() const { return winPoints_; }
    std::int16_t losePoints() const { return losePoints_; }
    const Kickoff& kickoff() const { return kickoff_; }

    void setVisitor(TeamId id) { visitor_ = id; }
    void setHome(TeamId id) { home_ = id; }
    void setWinner(TeamId id) { winner_ = id; }
    void setVisitorFromText(std::string_view text) { visitor_ = league_->TeamIdFromText(text); }
    void setHomeFromText(std::string_view text) { home_ = league_->TeamIdFromText(text); }
    void setWinnerFromText(std::string_view text) { winner_ = league_->TeamIdFromText(text); }
    void setSpread(double value) { spread_ = value; }
    void setWinPoints(std::int16_t points) { winPoints_ = points; }
    void setLosePoints(std::int16_t points) { losePoints_ = points; }
    void setKickoff(Kickoff kickoff) { kickoff_ = kickoff; }

    // The winner byte as held (a file's byte above 31 is held as 0), for tests.
    std::uint8_t storedWinnerByte() const { return winner_; }

private:
    TeamId visitor_ = 0;
    TeamId home_ = 0;
    std::uint8_t winner_ = 0;
    double spread_ = 0.0;
    std::int16_t winPoints_ = 0;
    std::int16_t losePoints_ = 0;
    Kickoff kickoff_;
    const League* league_ = &league1995();
};

// The spread encoding: 0 = no spread; up to HomeSpreadOffset the visitor is favoured by
// the value; above it the home team by the excess.
inline constexpr double HomeSpreadOffset = 100.0;

// Favourite and underdog from the spread encoding.
struct SpreadSides {
    TeamId favourite = NoTeam;
    TeamId underdog = NoTeam;
    double points = 0.0;
};
SpreadSides spreadSides(const GameRecord& game);

} // namespace varno
