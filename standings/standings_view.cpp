#include "standings/standings_view.h"
