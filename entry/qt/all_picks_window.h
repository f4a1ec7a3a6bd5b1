#pragma once
// PicksWind: every player's picks of one week, one line each, the consensus player on
// top; lines can be reordered and identical picks gathered. Only a display: it never
// changes the picks.
class QWidget;

namespace varno {
struct Pool;
class UserPort;
} // namespace varno

namespace varno::entry {

// Opens the window for `week` on top of `owner` (the picks dialog, which stays open and
// usable). The window reads the stored picks when it opens and when it rebuilds its
// lines, and lives until the user closes it.
void openAllPicksWindow(QWidget* owner, const Pool& pool, UserPort& port, int week);

} // namespace varno::entry
