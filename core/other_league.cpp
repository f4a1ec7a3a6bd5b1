// SPDX-License-Identifier: MIT
#include "core/other_league.h"

#include "core/format_text.h"

namespace varno {

// Words the refusal of another league's file: a reason without a full stop, which the message
// function then completes.
std::string otherLeagueReason(std::string_view fileName, std::string_view kind,
                              const League& fileLeague, const League& poolLeague) {
    // %s needs a terminating zero, which a view may lack, hence the copies.
    return formatText(OtherLeagueFileText, std::string(fileName).c_str(), std::string(kind).c_str(),
                      std::string(fileLeague.name).c_str(), std::string(poolLeague.name).c_str());
}

std::string otherLeagueMessage(const std::string& reason) {
    return reason + ". It is left as it is.";
}

} // namespace varno
