#pragma once

namespace ink {

/// Opens this level, and moves the difficulty's furthest position there if it is behind.
void ReachLevel(int level, int map, int dif);

/// Credits a campaign win whose result was never claimed because the game ended first.
void CheckWinCache();

}  // namespace ink
