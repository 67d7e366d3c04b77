/*
 * Builds the rest times as one falling lap, a run at the shortest rest and one rising lap.
 */
#include "progression/talents/TalentSpin.h"

namespace ink {

std::vector<float> TalentSpin::Rests(int cellCount, int target) const {
  const float change = (spinMaxTime - spinMinTime) / static_cast<float>(cellCount);
  std::vector<float> rests;
  for (int cell = 0; cell < cellCount; ++cell)
    rests.push_back(spinMaxTime - change * static_cast<float>(cell));
  // With 9 cells and target 4 this makes 9 + 41 + 9 = 59 rests, so the last index, 58, is cell 4.
  rests.insert(rests.end(), (maxRound - 1) * cellCount + target + 1, spinMinTime);
  for (int cell = 0; cell < cellCount; ++cell)
    rests.push_back(spinMinTime + change * static_cast<float>(cell));
  return rests;
}

}  // namespace ink
