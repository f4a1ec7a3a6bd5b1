#include "nfl/qt/nfl_windows.h"

#include "ui/feature_windows.h"

namespace varno::nfl {

void addNflWindows(ui::FeatureWindows&) {}

} // namespace varno::nfl
