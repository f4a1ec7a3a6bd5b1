#include "standings/qt/standings_windows.h"

#include "ui/feature_windows.h"

namespace varno::standings {

void addStandingsWindows(ui::FeatureWindows&) {}

} // namespace varno::standings
