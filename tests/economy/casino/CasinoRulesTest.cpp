/*
 * Checks the casino's odds by drawing many times, and its choice of a featured hero by unlocking
 * heroes one after another until no candidate is left.
 */
#include "economy/casino/CasinoRules.h"

#include <set>

#include "support/CoreFixture.h"

namespace ink {
namespace {

using CasinoRolls = CoreFixture;

TEST_F(CasinoRolls, SlotsComeUpByTheirWeights) {
  constexpr int kDraws = 20000;
  const std::pair<WheelSlots, double> wheels[] = {{CasinoRules::CasinoSlots(), 4.0 / 44},
                                                  {CasinoRules::BossSlots(true), 12.0 / 52},
                                                  {CasinoRules::BossSlots(false), 12.0 / 52}};
  for (const auto& [slots, oddShare] : wheels) {
    int odd = 0;
    // An odd id adds 1 and an even id 0, so the sum counts the odd slots: about 9.1% on the casino
    // wheel and 23.1% on both boss wheels.
    for (int i = 0; i < kDraws; ++i) odd += CasinoRules::GetID_Reward(slots) % 2;
    EXPECT_NEAR(1.0 * odd / kDraws, oddShare, 0.01);
  }
}

TEST_F(CasinoRolls, OneOfTenSpinsIsATicketOrUpToTwoFragments) {
  const WheelSlots slots = CasinoRules::CasinoSlots();
  EXPECT_EQ(slots[1].DrawCard(), (Item{TypeItem::TICKET_SPIN, 1}));
  std::set<int> amounts;
  for (int i = 0; i < 50; ++i) amounts.insert(slots[0].DrawCard().value);
  EXPECT_EQ(amounts, (std::set{1, 2}));
}

TEST_F(CasinoRolls, FeaturesTheNamedHeroElseOneStillSoldForTicketsElseTheLast) {
  EXPECT_EQ(CasinoRules::GetIDHero(5), 5);
  const int last = Tables().configHeroData.Count() - 1;
  // One hero is featured and unlocked for each hero sold for tickets, though not necessarily the
  // one the loop stands at. After the loop no candidate is left, and the last hero has to come up.
  for (int hero = 0; hero <= last; ++hero) {
    if (ConfigDataManager::HeroPrices().GetGemUnlock(hero).currencyType != CurrencyType::TICKET_SPIN)
      continue;
    const int featured = CasinoRules::GetIDHero(0);
    EXPECT_EQ(ConfigDataManager::HeroPrices().GetGemUnlock(featured).currencyType, CurrencyType::TICKET_SPIN);
    EXPECT_FALSE(ConfigDataManager::Hero(featured).getUnlocked());
    ConfigDataManager::Hero(featured).setUnlocked();
  }
  EXPECT_EQ(CasinoRules::GetIDHero(-1), last);
}

}  // namespace
}  // namespace ink
