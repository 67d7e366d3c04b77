/*
 * Answers the menu's yes-or-no questions from the hero records and the saved balances. Nothing is
 * cached here, so an answer holds for the moment of the call, and a question about heroes may walk
 * the whole list again.
 */
#include "shell/menu/MenuRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/system/Prefs.h"

namespace ink::MenuRules {
namespace {

constexpr int kComboPacks = 11;

bool AnyHero(const auto& test) {
  return std::ranges::any_of(ConfigDataManager::I().configHeroData.records, test);
}

// An unlocked hero is measured by the price of its next upgrade in coins, a locked one by its
// price in gems. coinsToSpare reduces the coins alone.
bool CanPayFor(const HeroDataRecord& hero, int coinsToSpare) {
  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  if (hero.getUnlocked()) return prices.GetCostUpgrade(hero.id) <= DataManager::I().brell() - coinsToSpare;
  // The price of a hero won with videos or tickets, or sold for money, is no number of gems.
  const Cost unlock = prices.GetGemUnlock(hero.id);
  return unlock.IsSoldForGems() && unlock.value <= DataManager::I().diamond();
}

// Enough fragments are not sufficient: the total level must also reach the hero's requirement.
bool CanAssemble(const HeroDataRecord& hero) {
  const Cost cost = ConfigDataManager::HeroPrices().GetFragmentUnlock(hero.id);
  const DataManager& data = DataManager::I();
  return !hero.getUnlocked() && data.GetFragment(hero.id) >= cost.value &&
         data.TotalLevel() >= cost.LevelRequire;
}

}  // namespace

bool isTutorialShop() {
  // Nothing is held back, so coins that exactly match a price are enough.
  return AnyHero([](const HeroDataRecord& hero) { return CanPayFor(hero, 0); });
}

bool IsHeroAffordable(int coinsToSpare) {
  return AnyHero(
      [=](const HeroDataRecord& hero) { return CanPayFor(hero, coinsToSpare) || CanAssemble(hero); });
}

bool HasNewHero() {
  return AnyHero([](const HeroDataRecord& hero) { return GameManager::I().IsNewHero(hero.id); });
}

bool IsComboPackLeft() {
  for (int pack = 0; pack < kComboPacks; ++pack) {
    // Packs are numbered from 0 to 10, and only a stored 1 marks one as taken. The first pack with
    // another value settles the answer.
    if (Prefs::GetInt(fmt::format("combo.pack{}", pack)) != 1) return true;
  }
  return false;
}

}  // namespace ink::MenuRules
