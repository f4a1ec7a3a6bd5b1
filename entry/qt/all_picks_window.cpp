#include "entry/qt/all_picks_window.h"

#include "core/user_port.h"

namespace varno::entry {

// Placeholder until the window lands.
void openAllPicksWindow(QWidget*, const Pool&, UserPort& port, int) {
    port.beep();
}

} // namespace varno::entry
