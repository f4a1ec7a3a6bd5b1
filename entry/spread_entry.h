// SPDX-License-Identifier: MIT
#pragma once
// Point spreads of one week as the spread dialog edits them: a favourite choice and a
// points text per game, the points picture, and the stored encoding (home favourites
// with 100 added).
#include <string>
#include <string_view>
#include <vector>

#include "core/schedule.h"

namespace varno::entry {

namespace spread_ids {
// The rules hold for the 16th game of a 16-game league too: 116, 216, 316, 416, the
// number label 1916 and "at" 236.
inline constexpr int FirstVisitorRadio = 101; // 100 + k
inline constexpr int FirstHomeRadio = 201;    // 200 + k
inline constexpr int FirstPickEmRadio = 301;  // 300 + k
inline constexpr int FirstPointsBox = 401;    // 400 + k
inline constexpr int WeekNumber = 11;
inline constexpr int FirstNumberLabel = 1911; // labels of games 11..16
inline constexpr int FirstAtLabel = 231;
} // namespace spread_ids

inline int visitorRadioId(int game) {
    return 100 + game;
}
inline int homeRadioId(int game) {
    return 200 + game;
}
inline int pickEmRadioId(int game) {
    return 300 + game;
}
inline int pointsBoxId(int game) {
    return 400 + game;
}

inline constexpr const char* SpreadCaption = "VARNO: ENTER POINT SPREADS";
inline constexpr const char* SpreadHeading = "Check favorite and enter point spread or check "
                                             "'Pick 'em' if even. Use .5 for 1/2 pt:";
inline constexpr const char* SpreadCaution =
    "CAUTION: When you click OK, if points=0.0, favorite will be set to Pick 'em.  If Pick 'em "
    "checked, points will be set to 0.0.";
inline constexpr const char* PickEmCaption = "Pick 'em";
inline constexpr const char* SpreadPicture = "#[#][.][{0,5}]";
inline constexpr const char* SpreadRangeText = "Point spread must be in the range 0.0 to 99.5";
inline constexpr const char* InputErrorCaption = "Input Error";
inline constexpr int SpreadHelpTopic = 150;
inline constexpr std::size_t PointsBoxChars = 4;

enum class Favourite { Visitor, Home, PickEm };

// The radio button of game k that stands for the favourite.
inline int favouriteRadioId(int game, Favourite favourite) {
    switch (favourite) {
    case Favourite::Visitor:
        return visitorRadioId(game);
    case Favourite::Home:
        return homeRadioId(game);
    case Favourite::PickEm:
        break;
    }
    return pickEmRadioId(game);
}

struct SpreadRow {
    Favourite favourite = Favourite::PickEm;
    std::string points = "0.0";
};

// The text is one or two digits, optionally a point, optionally a 0 or 5 after it.
bool spreadPointsComplete(std::string_view text);
// The text can still become a complete entry by typing more (empty included); what the
// box refuses to let the user type.
bool spreadPointsPossible(std::string_view text);
// Empty, or complete: what may leave the box.
inline bool spreadPointsAcceptable(std::string_view text) {
    return text.empty() || spreadPointsComplete(text);
}

// The box read as a real number: leading digits with an optional fraction, 0 for none.
double readSpreadPoints(std::string_view text);
// Points with one decimal and at least three characters: 0.0, 7.5, 10.0, 99.5.
std::string formatSpreadPoints(double points);

SpreadRow spreadRowFromStored(double spread);
double encodeSpread(const SpreadRow& row);

// Rows for games 1..n of the week (n = its number of games).
std::vector<SpreadRow> loadSpreadRows(const PoolSchedule& schedule, int week);
// Writes the spread of slots 0..rows-1 of the week; nothing else in the schedule changes.
void storeSpreadRows(PoolSchedule& schedule, int week, const std::vector<SpreadRow>& rows);

} // namespace varno::entry
