#include "nfl/monday_possibilities.h"
