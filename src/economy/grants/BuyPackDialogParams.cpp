/*
 * Builds the contents of packs as plain lists of entries, each list tied to the location it is
 * granted under. Building a pack credits nothing; that happens when `Grant` walks the list in
 * order, sending the two perks straight to `DataManager` and turning the rest into an `Item` that
 * credits itself. Several builders finish in `WithoutEmpty`, so that an amount of zero is neither
 * listed nor granted.
 */
#include "economy/grants/BuyPackDialogParams.h"

#include <array>

#include "core/save/DataManager.h"

namespace ink {
namespace {

using enum PackData::Kind;
using Pack = BuyPackDialogParams;

/// Enough to unlock a hero, or to raise one a level.
constexpr int kFragments = 10;

// `hero` is the id that receives `fragments`. With 0 fragments the whole entry is dropped, so the
// hero 0 of the last row has no effect.
struct ChapterPack {
  int epicKeys, fragments, hero, coins, gems, revivals;
};

/// The last stands for every later chapter.
constexpr std::array<ChapterPack, 5> kChapterPacks{{
    {0, kFragments, 0, 10000, 500, 5},
    {0, kFragments, 1, 20000, 1000, 10},
    {0, kFragments, 12, 30000, 1500, 10},
    {0, kFragments, 3, 100000, 5000, 10},
    {50, 0, 0, 400000, 20000, 50},
}};

Pack WithoutEmpty(std::vector<PackData> entries, std::string location) {
  std::erase_if(entries, [](const PackData& entry) { return entry.value <= 0; });
  return {std::move(entries), std::move(location)};
}

}  // namespace

// The two enums list their values in different orders, so kinds are matched by name and must not
// be cast.
std::optional<Item> PackData::AsItem() const {
  switch (item) {
    case COIN: return Item{TypeItem::COIN, value};
    case GEM: return Item{TypeItem::GEM, value};
    case COMMON_KEY: return Item{TypeItem::COMMON_KEY, value};
    case EPIC_KEY: return Item{TypeItem::EPIC_KEY, value};
    case STONE: return Item{TypeItem::STONE, value, id};
    case HERO: return Item{TypeItem::HERO, value, id};
    case TICKET_SPIN: return Item{TypeItem::TICKET_SPIN, value};
    case REMOVE_ADS:
    case FREE_REVIVAL: break;
  }
  return std::nullopt;
}

// The perks have to be handled first: `AsItem` is empty for them, and dereferencing it would be
// undefined behaviour. Another kind without an `Item` would need its own line here.
void PackData::Grant(const std::string& location) const {
  if (item == REMOVE_ADS) return DataManager::I().LockAds();
  if (item == FREE_REVIVAL) return DataManager::I().AddFreeRevival(value, location);
  AsItem()->Grant(location);
}

void Pack::Grant() const {
  for (const PackData& entry : listData) entry.Grant(location);
}

Pack Pack::OnGetStarterPack(std::string location) {
  return {{{GEM, 500},
           {COIN, 50000},
           {HERO, kFragments, 0},
           {HERO, kFragments, 1},
           {HERO, kFragments, 6},
           {COMMON_KEY, 5}},
          std::move(location)};
}

Pack Pack::OnGetPack10(std::string location) {
  return {{{TICKET_SPIN, 10}, {COIN, 120000}, {GEM, 8000}}, std::move(location)};
}

Pack Pack::OnGetPackGem(std::string location) { return OnGetValue(std::move(location), 5000, 50000); }

// Without gems the 0 entry is filtered out and `REMOVE_ADS` stands alone; its value of 1 is what
// carries it through the filter.
Pack Pack::OnGetPackRemoveAds(std::string location, bool isHasGem) {
  return WithoutEmpty({{GEM, isHasGem ? 1500 : 0}, {REMOVE_ADS, 1}}, std::move(location));
}

Pack Pack::OnPackDruskFragment(std::string location) {
  return OnBuyFragmentAndGem(std::move(location), {14}, 3000, kFragments);
}

Pack Pack::OnPackPelgrinFragment(std::string location) {
  return OnBuyFragmentAndGem(std::move(location), {9}, 2000, kFragments);
}

Pack Pack::OnFragment(std::string location, const Ids& listHero) {
  return OnBuyFragment(std::move(location), listHero, kFragments);
}

// Nothing is filtered here: a hero listed twice gets two entries, and an empty list gives an empty
// pack.
Pack Pack::OnBuyFragment(std::string location, const Ids& listIDHero, int value_fragment) {
  Pack pack{.location = std::move(location)};
  for (const int hero : listIDHero) pack.listData.push_back({HERO, value_fragment, hero});
  return pack;
}

Pack Pack::OnBuyFragmentAndGem(std::string location, const Ids& listIDHero, int value_gem,
                               int value_fragment) {
  Pack pack = OnBuyFragment(std::move(location), listIDHero, value_fragment);
  pack.listData.push_back({GEM, value_gem});
  return pack;
}

Pack Pack::OnGetValue(std::string location, int gem, int coin) {
  return WithoutEmpty({{GEM, gem}, {COIN, coin}}, std::move(location));
}

// `values` must be at least as long as `ids`, or `at` throws; surplus values are ignored. Ids {0,
// 1, 2} with values {3, 0, 1} give three stones of tier 0 and one of tier 2.
Pack Pack::OnGetValueScroll(std::string location, const Ids& ids, const std::vector<int>& values) {
  std::vector<PackData> stones;
  for (size_t i = 0; i < ids.size(); ++i) stones.push_back({STONE, values.at(i), ids[i]});
  return WithoutEmpty(std::move(stones), std::move(location));
}

// Chapters 0 to 3 have a row each; 4 and up, and negative numbers too, take row 4.
int Pack::SizeOfChapterPack(int chapter) {
  constexpr int kLargest = kChapterPacks.size() - 1;
  return chapter >= 0 && chapter < kLargest ? chapter : kLargest;
}

// Chapter 1 gives 10 fragments of hero 1, 20000 coins, 1000 gems and 10 revivals, its 0 epic keys
// being dropped. Chapter 9 falls to row 4, which has 50 epic keys and no fragments.
Pack Pack::OnGetPackKey(std::string location, int chapter) {
  const ChapterPack& pack = kChapterPacks[SizeOfChapterPack(chapter)];
  return WithoutEmpty({{EPIC_KEY, pack.epicKeys},
                       {HERO, pack.fragments, pack.hero},
                       {COIN, pack.coins},
                       {GEM, pack.gems},
                       {FREE_REVIVAL, pack.revivals}},
                      std::move(location));
}

}  // namespace ink
