#include "entry/auto_read.h"

namespace varno::entry {

// Placeholder until the reader lands.
bool AutoRead(PicksTexts&, std::string_view, int, const PoolSchedule&, const std::string&,
              UserPort& port) {
    port.beep();
    return false;
}

} // namespace varno::entry
