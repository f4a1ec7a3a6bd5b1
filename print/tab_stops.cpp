#include "print/tab_stops.h"

#include <algorithm>

namespace varno::print {

namespace {

int nextMultiple(int x, int origin, int step) {
    if (step <= 0)
        return x;
    const int offset = x - origin;
    if (offset < 0)
        return origin;
    return origin + (offset / step + 1) * step;
}

} // namespace

int nextTabStop(int x, const std::vector<int>& stops, int origin, int defaultStep) {
    if (stops.empty())
        return nextMultiple(x, origin, defaultStep);
    if (stops.size() == 1)
        return nextMultiple(x, origin, stops.front() > 0 ? stops.front() : defaultStep);
    for (int stop : stops) {
        if (origin + stop > x)
            return origin + stop;
    }
    return nextMultiple(x, origin, defaultStep);
}

} // namespace varno::print
