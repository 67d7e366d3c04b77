#pragma once

#include <array>
#include <vector>

#include "core/config/CurrencyType.h"
#include "core/config/DaxoDataTable.h"

namespace ink {

class Data;

/// A price, and the campaign progress from which it can be paid.
struct Cost {
  int LevelRequire = 0;
  int value = 0;
  CurrencyType currencyType = CurrencyType::BRELLE;

  /// Whether a hero with this unlock price can be bought with gems: not when it is won with videos or spin
  /// tickets, or sold for real money, whatever `value` then holds.
  bool IsSoldForGems() const {
    using enum CurrencyType;
    return currencyType != ADS && currencyType != TICKET_SPIN && currencyType != IAP;
  }
};

/// The coin and the fragment cost of one upgrade step.
struct CostUpgrade {
  int LevelRequire() const { return GetCoin().LevelRequire; }
  Cost GetCoin() const { return cost[0]; }
  const Cost& GetFragment() const { return cost[1]; }

  std::array<Cost, 2> cost;
};

/// The coins that a hero of this base rank pays to leave this level index.
int LevelUpPrice(int rankBase, int level);

/// The prices of unlocking and advancing heroes.
struct ConfigUpgradeHeroRecord {
  /// How the hero is unlocked, and the price in that currency.
  Cost GetGemUnlock(int idHero) const;
  /// The price of unlocking the hero with its fragments instead.
  Cost GetFragmentUnlock(int idHero) const;
  /// The coins for the hero's next level.
  int GetCostUpgrade(int idHero) const;
  int GetFragmentUpgrade(int idHero) const;
  /// The hero's level with its rank counted in.
  int GetTrueLevel(int idHero) const;

  int LevelRankUp = 10;
  std::vector<CostUpgrade> upgradeCosts;
  /// By hero id.
  std::vector<Cost> gem_unlock;
  std::vector<Cost> fragment_unlock;
};

/// The price table. The game uses its first row only.
struct ConfigUpgradeHero : DaxoDataTable<ConfigUpgradeHeroRecord> {
  /// The table must price every one of `heroCount` heroes.
  void Load(const Data& table, int heroCount);
};

}  // namespace ink
