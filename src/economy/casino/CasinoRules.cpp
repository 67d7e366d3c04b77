/*
 * Decides what the wheels hold, how a slot is drawn and what it pays. A wheel is eight weighted
 * slots: GetID_Reward picks an index, and DrawPrize or DrawCard then turns that slot into an item,
 * drawing the random hero or stone at that moment. The same weighted draw chooses the hero on
 * offer for tickets.
 */
#include "economy/casino/CasinoRules.h"

#include <algorithm>
#include <vector>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RandomPicks.h"
#include "core/save/DataManager.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

using enum CasinoRewardType;

constexpr int kMostCardFragments = 2;
constexpr int kTicketHeroWeight = 10;
constexpr int kEveryHeroAlike = 0;

int HeroCount() { return ConfigDataManager::I().configHeroData.Count(); }

// Every fighter type falls to the default, as do all values without a case of their own.
TypeItem ItemTypeOf(CasinoRewardType type) {
  switch (type) {
    case BRELLE: return TypeItem::COIN;
    case GEM: return TypeItem::GEM;
    case EPIC_KEY: return TypeItem::EPIC_KEY;
    case COMMON_KEY: return TypeItem::COMMON_KEY;
    case STONE: return TypeItem::STONE;
    case TICKET_SPIN: return TypeItem::TICKET_SPIN;
    default: return TypeItem::HERO;
  }
}

WheelSlots Alternating(const RewardConfig& even, const RewardConfig& odd) {
  return {even, odd, even, odd, even, odd, even, odd};
}

}  // namespace

Item RewardConfig::DrawPrize() const {
  // The enum value doubles as the hero's id, so the fighters must stay first and in id order.
  // FIGHTER_3 gives one fragment of hero 3, whatever the amount says.
  if (type < FIGHTER_RANDOM) return {TypeItem::HERO, 1, static_cast<int>(type)};
  if (type == FIGHTER_RANDOM) return {TypeItem::HERO, amount, Random::Range(0, HeroCount())};
  return {ItemTypeOf(type), amount, type == STONE ? RandomPicks::RandomStoneCommon() : 0};
}

Item RewardConfig::DrawCard() const {
  // The slot's own amount is ignored here: a card holds one or two fragments.
  if (type == FIGHTER_RANDOM)
    return {TypeItem::HERO, Random::Range(1, kMostCardFragments + 1),
            RandomPicks::RandomHero(kEveryHeroAlike)};
  Item card = DrawPrize();
  // Keys and stones are cut to one a card, while coins, gems and tickets keep the slot's amount.
  if (type == EPIC_KEY || type == COMMON_KEY || type == STONE) card.value = 1;
  return card;
}

std::string RewardConfig::Icon() const { return Item{ItemTypeOf(type)}.Icon(); }

CasinoRewardConfig::CasinoRewardConfig(CasinoRewardType kind, int base, int weight)
    : RewardConfig{kind, base, weight} {
  if (type == BRELLE || type == GEM) amount = CasinoRules::GrownByChapter(base, DataManager::I().MapCurrent);
}

WheelSlots CasinoRules::CasinoSlots() {
  // The weights add up to 4 * 10 + 4 * 1 = 44, so a spin gives a ticket once in eleven on average.
  return Alternating(CasinoRewardConfig(FIGHTER_RANDOM, 2, 10), CasinoRewardConfig(TICKET_SPIN, 1, 1));
}

WheelSlots CasinoRules::BossSlots(bool isFree) {
  return Alternating({GEM, 50, 10}, isFree ? RewardConfig{GEM, 100, 3} : RewardConfig{TICKET_SPIN, 1, 3});
}

int CasinoRules::GetID_Reward(const WheelSlots& slots) {
  std::array<int, std::tuple_size_v<WheelSlots>> weights{};
  std::transform(slots.begin(), slots.end(), weights.begin(), [](const auto& slot) { return slot.chance; });
  return PickWeighted(weights);
}

int CasinoRules::GrownByChapter(int amount, int chapter) {
  // The product is taken in 64 bits so that a large amount cannot overflow before Saturate. An
  // amount of 50 at chapter 3 gives 50 + 150 / 4 = 87, the fraction being dropped.
  return Saturate(amount + std::int64_t{amount} * chapter / 4);
}

int CasinoRules::GetIDHero(int IdFromShop) {
  if (IdFromShop > 0) return IdFromShop;
  std::vector<int> weights;
  for (int hero = 0; hero < HeroCount(); ++hero) {
    const Cost cost = ConfigDataManager::HeroPrices().GetGemUnlock(hero);
    const bool isOnOffer =
        cost.currencyType == CurrencyType::TICKET_SPIN && !ConfigDataManager::Hero(hero).getUnlocked();
    // Heroes not on offer still get a weight, of zero, because the index that is drawn must equal
    // the hero's id.
    weights.push_back(isOnOffer ? kTicketHeroWeight : 0);
  }
  return PickWeighted(weights);
}

}  // namespace ink
