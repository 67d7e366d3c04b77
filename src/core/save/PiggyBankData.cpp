/*
 * Loads a piggy bank tier's amounts from a fixed table and checks that a stored bank can still be
 * filled.
 */
#include "core/save/PiggyBankData.h"

#include <array>

namespace ink {
namespace {

struct Tier {
  int start;
  int full;
  int multiplier;
};

constexpr std::array<Tier, PiggyBankData::kTiers> kTierAmounts{
    {{500, 2500, 5}, {1300, 5200, 4}, {2500, 10000, 4}}};

}  // namespace

void PiggyBankData::Reset() {
  if (iRank >= 0 && iRank < kTiers) {
    const Tier& tier = kTierAmounts[iRank];
    isCurrenScore = tier.start;
    isScoreFull = tier.full;
    Xvalue = tier.multiplier;
  }
  // With `iRank` outside the tiers the amounts stay, and filling restarts from the `isCurrenScore`
  // already held.
  isScore = isCurrenScore;
}

bool PiggyBankData::Repair() const {
  return iRank >= 0 && iRank < kTiers && isCurrenScore >= 0 && isCurrenScore < isScoreFull && isScore >= 0;
}

}  // namespace ink
