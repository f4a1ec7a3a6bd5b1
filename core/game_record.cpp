// SPDX-License-Identifier: MIT
#include "core/game_record.h"

#include "core/real48.h"

namespace varno {

TeamId GameRecord::winner() {
    if (winner_ > league_->lastTeamId())
        winner_ = NoTeam;
    return winner_;
}

void GameRecord::writeFields(ObjectStream& out) const {
    // One write for the whole record rather than one per byte.
    std::uint8_t bytes[13];
    bytes[0] = visitor_;
    bytes[1] = home_;
    bytes[2] = winner_;
    Real48Bytes spread = doubleToReal48(spread_);
    for (std::size_t i = 0; i < spread.size(); ++i)
        bytes[3 + i] = spread[i];
    auto win = std::uint16_t(winPoints_);
    auto lose = std::uint16_t(losePoints_);
    bytes[9] = std::uint8_t(win & 0xFF);
    bytes[10] = std::uint8_t(win >> 8);
    bytes[11] = std::uint8_t(lose & 0xFF);
    bytes[12] = std::uint8_t(lose >> 8);
    out.writeBytes(bytes, sizeof bytes);
    if (league_->files.seasonAndKickoffs) {
        out.writeInt32(kickoff_.date);
        out.writeInt16(kickoff_.time);
    }
}

void GameRecord::readFields(ObjectStream& in) {
    // Field by field, so a file that ends inside the record keeps the fields before.
    visitor_ = in.readByte();
    home_ = in.readByte();
    // A winner byte above the league's last number names no team: it is read as 0 and
    // stays 0, so the next save writes 0 whether or not anything looked at the game.
    winner_ = in.readByte();
    if (winner_ > league_->lastTeamId())
        winner_ = NoTeam;
    spread_ = in.readReal48();
    winPoints_ = in.readInt16();
    losePoints_ = in.readInt16();
    if (league_->files.seasonAndKickoffs) {
        kickoff_.date = in.readInt32();
        kickoff_.time = in.readInt16();
    }
}

SpreadSides spreadSides(const GameRecord& game) {
    SpreadSides sides;
    double s = game.spread();
    if (s > HomeSpreadOffset) {
        sides.favourite = game.home();
        sides.underdog = game.visitor();
        sides.points = s - HomeSpreadOffset;
    } else if (s > 0.0) {
        sides.favourite = game.visitor();
        sides.underdog = game.home();
        sides.points = s;
    }
    return sides;
}

} // namespace varno
