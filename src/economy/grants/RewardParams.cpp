/*
 * Rolls the cards of a reveal. Each roll sets `isX10` together with the list, because `DrawBonus`
 * relies on the flag to scale its copy down.
 */
#include "economy/grants/RewardParams.h"

#include "core/heroes/RandomPicks.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

constexpr int kAnyHero = 0;
constexpr int kTenfold = 10;

CardData LowRank(int fragments) { return {RandomPicks::RandomHero(RandomPicks::kFavourLowRanks), fragments}; }
CardData HighRank(int fragments) {
  return {RandomPicks::RandomHero(RandomPicks::kFavourHighRanks), fragments};
}
Item CommonCoins() { return {TypeItem::COIN, Random::Range(1000, 5000)}; }
Item EpicCoins() { return {TypeItem::COIN, Random::Range(3000, 10000)}; }

}  // namespace

// Picks the hero on construction, so even a default `CardData` uses up a random draw.
CardData::CardData(int value) : CardData(RandomPicks::RandomHero(kAnyHero), value) {}

void RewardParams::OnGecCommonData() {
  isX10 = false;
  listData = {LowRank(2), LowRank(2), CommonCoins()};
}

void RewardParams::OnGetEpicData() {
  isX10 = false;
  listData = {LowRank(2), LowRank(2), HighRank(2), HighRank(2), HighRank(4), EpicCoins()};
}

void RewardParams::OnGetEpicDatax10() {
  isX10 = true;
  // Coins are rolled once and multiplied, giving a multiple of ten that `DrawBonus` divides
  // without loss.
  listData = {LowRank(20), HighRank(10), HighRank(10), EpicCoins().Times(kTenfold)};
}

// The list must not be empty, or `at` throws. After a tenfold roll, a card of 20 fragments yields
// a bonus of 2; the original card is unchanged.
CardData RewardParams::DrawBonus() const {
  CardData bonus = listData.at(Random::Range(0, static_cast<int>(listData.size())));
  if (isX10) bonus.value /= kTenfold;
  return bonus;
}

}  // namespace ink
