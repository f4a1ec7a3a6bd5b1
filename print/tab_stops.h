#pragma once
// Where a tab character moves the pen, shared by every device that expands tabs.
#include <vector>

namespace varno::print {

// The first stop to the right of x. Stops are measured from origin; no stops means one
// every defaultStep pixels, a single stop means one every that many pixels. Past the
// last of several stops the pen moves on to the next multiple of defaultStep.
int nextTabStop(int x, const std::vector<int>& stops, int origin, int defaultStep);

} // namespace varno::print
