/*
 * Holds the rules of a stone trade: which tiers qualify, the price, the checks and the payment.
 */
#include "progression/stones/StoneTrade.h"

#include "core/save/DataManager.h"

namespace ink {
namespace {

constexpr int kGemsPerTier = 10;

bool IsTier(int tier) { return tier >= 0 && tier < GameConfig::STONE_TIERS; }

}  // namespace

// Both ends are tested: merging from kNoTier (-1) would otherwise pass, as it leads to tier 0.
bool StoneTrade::Allows(int tier) const { return IsTier(tier) && IsTier(tier + tierStep); }

// With baseGem 30, tier 2 costs 30 + 10 * 2 = 50 gems.
int StoneTrade::Price(int tier) const { return baseGem + kGemsPerTier * tier; }

std::string_view StoneTrade::Obstacle(int tier) const {
  if (!Allows(tier)) return "Other.ChooseSoul";
  if (DataManager::I().GetStone(tier) < stonesIn) return "Other.NotEnoughSoul";
  if (DataManager::I().diamond() < Price(tier)) return "Other.NotEnoughGem";
  return {};
}

// Tests nothing itself, so Obstacle must have come back empty first.
void StoneTrade::Pay(int tier) const {
  DataManager& data = DataManager::I();
  data.SpendDiamond(Price(tier), Location(tier));
  data.SpendStone(tier, stonesIn, Location(tier));
  data.UpdateDailyMission(mission, 1);
}

}  // namespace ink
