#pragma once
// Who can still win the week before the Monday-night game has a result.
namespace varno::nfl {} // namespace varno::nfl
