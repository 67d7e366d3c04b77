#pragma once

#include <vector>

namespace ink {

/// The pace of the roulette's highlight: it speeds up over one lap, races, and slows down over another.
struct TalentSpin {
  /// How many seconds the highlight rests on each cell that it visits, from cell 0 to its end on `target`.
  std::vector<float> Rests(int cellCount, int target) const;

  float spinMaxTime = 0.5f;
  float spinMinTime = 0.12f;
  /// The lap at full speed in which the slowing begins.
  int maxRound = 5;
};

}  // namespace ink
