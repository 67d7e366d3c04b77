/*
 * Makes the game's weighted random draws. Each draw turns its candidates into a list of integer
 * weights, and `WalkWeights` maps one random number onto an index in that list, so the order of
 * the weights decides what a result means. A weight of 0 takes a candidate out without shifting
 * the indexes of the others.
 */
#include "core/heroes/RandomPicks.h"

#include <numeric>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/base/Random.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

/// A random index below `count`, each weighing `weightOf(index)`.
template <class WeightOf>
int PickBy(int count, WeightOf weightOf) {
  std::vector<int> weights(count);
  for (int index = 0; index < count; ++index) weights[index] = weightOf(index);
  return PickWeighted(weights);
}

int HeroCount() { return ConfigDataManager::I().configHeroData.Count(); }
int BaseRank(int heroId) { return RankValue(ConfigDataManager::Hero(heroId).getRankBase()); }

int HeroWeight(int state, int rank) {
  constexpr int kFirstHighRank = RankValue(ERank::A);
  // Ranks dd to B weigh 40, 30, 20 and 10, and those from A up weigh 1.
  if (state == RandomPicks::kFavourLowRanks) return rank < kFirstHighRank ? 40 - 10 * rank : 1;
  // Rank A has the value 4, so the divisor starts at 1: A weighs 50, S 25 and SS 16 after integer
  // division.
  if (state == RandomPicks::kFavourHighRanks) return rank >= kFirstHighRank ? 50 / (rank - 3) : 1;
  return 10;
}

}  // namespace

std::optional<int> WalkWeights(std::span<const int> weights, float roll) {
  // With weights 60, 30, 10 and a roll of 0.65 the remainder is 65. Taking off 60 leaves 5, which
  // is below 30, so the answer is index 1.
  float remainder = roll * static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    const auto weight = static_cast<float>(weights[index]);
    // The strict comparison is what passes over zero weights, even at a remainder of 0.
    if (remainder < weight) return index;
    remainder -= weight;
  }
  return std::nullopt;
}

int PickWeighted(std::span<const int> weights) {
  // An empty list gives -1.
  return WalkWeights(weights, Random::Value()).value_or(static_cast<int>(weights.size()) - 1);
}

int RandomPicks::RandomHero(int state) {
  return PickBy(HeroCount(), [&](int id) { return HeroWeight(state, BaseRank(id)); });
}

int RandomPicks::RandomHeroUnlock() {
  return PickBy(HeroCount(), [](int id) {
    // A lower base rank weighs more: D gives 5, B gives 3, and SS or higher gives 0.
    return ConfigDataManager::Hero(id).getUnlocked() ? 0 : std::max(0, RankValue(ERank::SS) - BaseRank(id));
  });
}

int RandomPicks::RandomHeroConvert(int id) {
  constexpr int kConvertibleHeroes = 14;
  // Heroes with a higher id than the given one are slightly likelier, at 120 against 100.
  return PickBy(kConvertibleHeroes, [&](int other) { return other == id ? 0 : other > id ? 120 : 100; });
}

int RandomPicks::RandomStoneCommon() { return PickWeighted(std::array{60, 30, 10}); }
int RandomPicks::RandomStoneEpic() { return PickWeighted(std::array{40, 30, 20, 15, 10, 5, 2}); }

int RandomPicks::RandomTalentID() {
  return PickBy(kTalentCount, [](int index) {
    const auto talent = static_cast<ETalent>(index);
    if (ConfigDataManager::I().configTalentData.IsTalentMaxLevel(talent)) return 0;
    // A talent at level 3 weighs 7; from level 10 on the weight is 0.
    return std::max(0, 10 - DataManager::I().GetTalentLevel(talent));
  });
}

int RandomPicks::RandomSalePack() {
  const auto isTaken = [](std::string_view key) { return Prefs::GetInt(key) == 1; };
  // The first offer drops out only when both of its keys are set. The last entry keeps its 50, so
  // the sum never falls to 0.
  const std::array weights{isTaken("OnBuyPackRemoveAds") && isTaken("PopupRemoveVideoAd") ? 0 : 20,
                           isTaken("PopupPackMoney") ? 0 : 20, 50};
  return WalkWeights(weights, Random::Value()).value_or(-1);
}

}  // namespace ink
