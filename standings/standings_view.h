#pragma once
// What a standings window shows and says, without the window.
namespace varno::standings {} // namespace varno::standings
