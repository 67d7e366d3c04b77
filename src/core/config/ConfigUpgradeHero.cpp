/*
 * Loads the hero price table and answers what it costs to unlock or advance a hero. The loaded
 * entries carry only a currency and a required level; the amount is filled in when a getter runs,
 * from the constants below or from the hero's rank and level. Progress is looked up through
 * `ConfigDataManager::Hero` on each call, so answers follow the hero as it advances.
 */
#include "core/config/ConfigUpgradeHero.h"

#include <cmath>

#include "core/config/ConfigDataManager.h"
#include "core/config/TableRows.h"
#include "platform/base/Saturate.h"

namespace ink {
namespace {

constexpr int kUnlockGemsPerRank = 1500;
/// The gem price of a hero who is meant to be won with fragments.
constexpr int kFragmentHeroPrice = 50;
constexpr int kUnlockVideos = 5;
constexpr int kUnlockTickets = 10;
constexpr int kUnlockFragments = 10;
constexpr int kUpgradeFragments = 10;

// Leaves `value` at 0, since the amount is not taken from the table.
Cost ReadCost(const Data& entry) {
  Cost cost;
  entry.Read("LevelRequire", cost.LevelRequire);
  entry.Require("currencyType", cost.currencyType);
  return cost;
}

std::vector<Cost> ReadHeroCosts(const Data& list, int heroCount) {
  std::vector<Cost> costs;
  for (const Data& entry : TableRows::Exactly(list, heroCount)) {
    // The size before the push is this row's position, so a matching id guarantees that the
    // getters can index the list by hero id.
    TableRows::PositionalId(entry, static_cast<int>(costs.size()));
    costs.push_back(ReadCost(entry));
  }
  return costs;
}

}  // namespace

int LevelUpPrice(int rankBase, int level) {
  constexpr int kBasePerRank = 1500;
  constexpr int kStepPerRank = 400;
  constexpr int kStep = 500;
  constexpr float kGrowth = 1.15f;
  // At level 0 the power is 0 and only the base part is left. Base rank 2 at level 10 gives
  // 10^1.15 = 14.1, so 14 steps: 2 * 1500 + 14 * (2 * 400 + 500) = 21200.
  const int steps = RoundToInt(std::pow(static_cast<float>(level), kGrowth));
  return rankBase * kBasePerRank + steps * (rankBase * kStepPerRank + kStep);
}

Cost ConfigUpgradeHeroRecord::GetGemUnlock(int idHero) const {
  // Works on a copy, so the loaded table keeps its zero amounts. An id outside the list throws
  // `std::out_of_range`.
  Cost cost = gem_unlock.at(idHero);
  switch (cost.currencyType) {
    case CurrencyType::FRAGMENT: cost.value = kFragmentHeroPrice; break;
    case CurrencyType::ADS:
    case CurrencyType::DIRECT_ADS: cost.value = kUnlockVideos; break;
    case CurrencyType::GEM:
      // The current rank counts here, not the base rank: rank B has the value 3 and costs 4500.
      cost.value = RankValue(ConfigDataManager::Hero(idHero).getRank()) * kUnlockGemsPerRank;
      break;
    case CurrencyType::TICKET_SPIN: cost.value = kUnlockTickets; break;
    default: break;
  }
  return cost;
}

Cost ConfigUpgradeHeroRecord::GetFragmentUnlock(int idHero) const {
  Cost cost = fragment_unlock.at(idHero);
  cost.value = kUnlockFragments;
  return cost;
}

int ConfigUpgradeHeroRecord::GetCostUpgrade(int idHero) const {
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  // Takes the base rank, so a rank-up does not change the price of a level.
  return LevelUpPrice(RankValue(hero.getRankBase()), hero.getLevel());
}

int ConfigUpgradeHeroRecord::GetFragmentUpgrade(int) const { return kUpgradeFragments; }

int ConfigUpgradeHeroRecord::GetTrueLevel(int idHero) const {
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  // Rank D has the value 1 and adds nothing. With `LevelRankUp` at 10, level index 5 at rank B
  // gives 5 + 10 * 2 = 25.
  return hero.getLevel() + LevelRankUp * (RankValue(hero.getRank()) - 1);
}

void ConfigUpgradeHero::Load(const Data& table, int heroCount) {
  for (const Data& row : TableRows::AtLeast(table["records"], 1)) {
    ConfigUpgradeHeroRecord& prices = records.emplace_back();
    row.Read("LevelRankUp", prices.LevelRankUp);
    for (const Data& step : row["upgradeCosts"].Items()) {
      // The order matters: `CostUpgrade` takes the first entry as the coin cost and the second as
      // the fragment cost.
      const auto pair = TableRows::Exactly(step, 2);
      prices.upgradeCosts.push_back({{ReadCost(pair[0]), ReadCost(pair[1])}});
    }
    prices.gem_unlock = ReadHeroCosts(row["gem_unlock"], heroCount);
    prices.fragment_unlock = ReadHeroCosts(row["fragment_unlock"], heroCount);
  }
}

}  // namespace ink
