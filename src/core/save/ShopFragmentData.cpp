/*
 * Draws the day's fragment shop and checks a stored one against the hero table. `Draw` fills the
 * first cell through `DrawFirstCell`, then gives cells 1 and 2 the high-rank draw and cells 3 to 5
 * the low-rank one. `Repair` demands the same cell count, so changing `kCells` makes stored shops
 * of the old size fail.
 */
#include "core/save/ShopFragmentData.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RandomPicks.h"
#include "core/heroes/TeamSlots.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

constexpr int kHighRankCells = 2;

int DrawFirstCell() {
  const int drawn = RandomPicks::RandomHero(RandomPicks::kFavourLowRanks);
  const TeamSlots team;
  for (const int member : {team.player.Get(), team.player2.Get(), team.player3.Get()}) {
    // Slots without a known hero are skipped, and earlier slots are tried first; when no member is
    // picked, the hero drawn above stands.
    if (ConfigDataManager::I().configHeroData.Contains(member) && Random::Range(0, 2) == 1) return member;
  }
  return drawn;
}

}  // namespace

ShopFragmentData ShopFragmentData::Draw() {
  ShopFragmentData shop;
  shop.listFragment.push_back({DrawFirstCell()});
  for (int cell = 1; cell < kCells; ++cell) {
    const int state = cell <= kHighRankCells ? RandomPicks::kFavourHighRanks : RandomPicks::kFavourLowRanks;
    shop.listFragment.push_back({RandomPicks::RandomHero(state)});
  }
  return shop;
}

bool ShopFragmentData::Repair() const {
  return CoutLst() == kCells && std::ranges::all_of(listFragment, [](const ShopFragmentNote& cell) {
           return ConfigDataManager::I().configHeroData.Contains(cell.heroId);
         });
}

}  // namespace ink
