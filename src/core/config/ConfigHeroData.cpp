#include "core/config/ConfigHeroData.h"

#include "core/config/TableRows.h"

namespace ink {
namespace {

/// The event's boss, the highest id that the game names, is hero 36.
constexpr int kLeastHeroes = 37;

}  // namespace

void ConfigHeroData::Load(const Data& table) {
  for (const Data& row : TableRows::AtLeast(table["records"], kLeastHeroes)) {
    HeroDataRecord hero = HeroDataRecord::Load(row, TableRows::PositionalId(row, Count()));
    if (std::ranges::count(records, hero.saveKey, &HeroDataRecord::saveKey) > 0) {
      row["saveKey"].Fail("an earlier hero has this key");
    }
    records.push_back(std::move(hero));
  }
}

}  // namespace ink
