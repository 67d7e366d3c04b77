/*
 * Checks what chests and packs hand out. Chest rolls fill a reward's card list, which is compared
 * with fixed fragment counts, coin bounds and the shares that the hero weights predict. Packs are
 * built whole and compared entry by entry.
 */
#include <gmock/gmock.h>

#include "economy/grants/BuyPackDialogParams.h"
#include "economy/grants/RewardParams.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using ChestRolls = CoreFixture;

TEST_F(ChestRolls, HoldTheirFragmentsAndOneCoinCardWithinItsBounds) {
  const struct {
    void (RewardParams::*roll)();
    std::vector<int> fragments;
    int least, most, step;
  } chests[] = {{&RewardParams::OnGetEpicDatax10, {20, 10, 10}, 30000, 99990, 10},
                {&RewardParams::OnGecCommonData, {2, 2}, 1000, 4999, 1},
                {&RewardParams::OnGetEpicData, {2, 2, 2, 2, 4}, 3000, 9999, 1}};
  RewardParams reward;
  for (const auto& chest : chests) {
    // The same reward object takes all the rolls, so each roll has to replace the cards of the one
    // before.
    for (int draw = 0; draw < 100; ++draw) {
      (reward.*chest.roll)();
      std::vector<int> fragments;
      for (const CardData& card : reward.listData) {
        if (card.itemType == TypeItem::HERO) fragments.push_back(card.value);
      }
      ASSERT_EQ(fragments, chest.fragments);
      const int coins = reward.listData.back().value;
      // The tenfold epic chest has ten times the coins of a single one: 3000 to 9999 becomes 30000
      // to 99990, in tens.
      ASSERT_TRUE(coins >= chest.least && coins <= chest.most && coins % chest.step == 0) << coins;
      ASSERT_EQ(reward.isX10, chest.step == 10);
    }
  }
}

TEST_F(ChestRolls, DrawRareHeroesAsOftenAsTheirWeightsSay) {
  constexpr int kDraws = 1000;
  // For the first and the last hero card of an epic chest: the weight of the common and of the rare heroes.
  double common[2]{}, rare[2]{}, drawn[2]{};
  // The first card weighs common heroes 40, 30, 20 and 10 by rank and each rare hero 1. The last
  // card weighs each common hero 1 and the rare ones 50, 25, 16 and so on, by whole division.
  for (int hero = 0; Tables().configHeroData.Contains(hero); ++hero) {
    const int rank = RankValue(ConfigDataManager::Hero(hero).getRankBase());
    (rank < 4 ? common : rare)[0] += rank < 4 ? 40 - 10 * rank : 1;
    (rank < 4 ? common : rare)[1] += rank < 4 ? 1 : 50 / (rank - 3);
  }
  for (int draw = 0; draw < kDraws; ++draw) {
    RewardParams reward;
    reward.OnGetEpicData();
    // Cards 0 and 4 are the first and the last of the five hero cards.
    for (int i : {0, 1})
      drawn[i] += ConfigDataManager::Hero(reward.listData[4 * i].ID).getRankBase() >= ERank::A;
  }
  for (int i : {0, 1}) EXPECT_NEAR(drawn[i] / kDraws, rare[i] / (rare[i] + common[i]), 0.03);
}

TEST_F(ChestRolls, TheBonusOfATenfoldOpeningIsATenth) {
  const Item coins{TypeItem::COIN, 54320};
  EXPECT_EQ((RewardParams{{coins}, true}).DrawBonus().AsItem(), (Item{TypeItem::COIN, 5432}));
  EXPECT_EQ((RewardParams{{coins}, false}).DrawBonus().AsItem(), coins);
}

TEST(Packs, LeaveOutEmptyEntriesAndShareOneForTheLateChapters) {
  using enum PackData::Kind;
  using Pack = BuyPackDialogParams;
  const std::vector<PackData> late{{EPIC_KEY, 50}, {COIN, 400000}, {GEM, 20000}, {FREE_REVIVAL, 50}};
  // An amount of 0 drops its entry: amounts 3, 0, 1 for ids 0, 1, 2 leave 3 of id 0 and 1 of id 2.
  const std::pair<Pack, std::vector<PackData>> cases[] = {
      {Pack::OnGetPackRemoveAds("", false), {{REMOVE_ADS, 1}}},
      {Pack::OnGetValue("", 0, 500), {{COIN, 500}}},
      {Pack::OnGetValueScroll("", {0, 1, 2}, {3, 0, 1}), {{STONE, 3, 0}, {STONE, 1, 2}}},
      {Pack::OnGetPackKey("", 2), {{HERO, 10, 12}, {COIN, 30000}, {GEM, 1500}, {FREE_REVIVAL, 10}}},
      {Pack::OnGetPackKey("", 7), late},
      {Pack::OnGetPackKey("", -1), late},
  };
  for (const auto& [pack, entries] : cases) EXPECT_EQ(pack.listData, entries);
}

}  // namespace
}  // namespace ink
