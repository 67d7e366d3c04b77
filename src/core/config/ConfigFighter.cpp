/*
 * Loads the computer fighters and picks random opponents by rank. While loading, it also builds
 * listHeroRank, the pool of ladder fighters with their rank values. The random picks draw on that
 * pool alone, so a fighter marked as an enemy or boss is never picked.
 */
#include "core/config/ConfigFighter.h"

#include <cstdlib>

#include "core/config/TableRows.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

/// The event's boss, the highest id that the game names, is fighter 88.
constexpr int kLeastFighters = 89;
constexpr std::array<std::string_view, 2> kRoleMarks{"ENEMY", "BOSS"};

bool IsOnLadder(const ConfigFighterRecord& fighter) {
  return std::ranges::none_of(
      kRoleMarks, [&](std::string_view mark) { return fighter.name_show.find(mark) != std::string::npos; });
}

template <class Fits>
HeroRank PickWhere(std::vector<HeroRank> candidates, Fits fits) {
  // The candidates were passed by value, so filtering them leaves the caller's list whole.
  std::erase_if(candidates, [&](HeroRank pair) { return !fits(pair.heroRank); });
  if (candidates.empty()) return {};
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
  // Starts with one empty item so that the first letter has somewhere to go. "a,,b" gives "a", ""
  // and "b", and an empty string gives a single empty item, so the first item always exists.
  std::vector<std::string> items(1);
  for (const char letter : level_data) {
    if (letter == ',') {
      items.emplace_back();
    } else {
      items.back() += letter;
    }
  }
  return items;
}

std::string ConfigFighterRecord::DisplayName() const {
  for (const std::string_view mark : kRoleMarks) {
    // The mark must open the name and be followed by a space: "ENEMY Rex" becomes "Rex", while a
    // mark elsewhere stays visible, though it still bars the fighter from the ladder.
    const std::string prefix = std::string(mark) + ' ';
    if (name_show.starts_with(prefix)) return name_show.substr(prefix.size());
  }
  return name_show;
}

void ConfigFighter::Load(const Data& table) {
  for (const Data& row : TableRows::AtLeast(table["records"], kLeastFighters)) {
    // Taken before the record is appended, while Count() still equals this row's index.
    const int id = TableRows::PositionalId(row, Count());
    ConfigFighterRecord& fighter = records.emplace_back();
    row.Require("name_show", fighter.name_show);
    row.Require("rank", fighter.rank);
    row.Read("rankUp", fighter.rankUp);
    row.Require("skin_name", fighter.skin_name);
    row.Require("level_data", fighter.level_data);
    if (IsOnLadder(fighter)) listHeroRank.push_back({id, RankValue(fighter.rank)});
  }
}

HeroRank ConfigFighter::GetRandomHeroRank() const {
  return PickWhere(listHeroRank, [](int) { return true; });
}

HeroRank ConfigFighter::GetRandomHeroRank(int targetRank, int gap) const {
  // Works in both directions: a target of 5 with a gap of 1 admits ranks 4 to 6.
  return PickWhere(listHeroRank, [&](int rank) { return std::abs(rank - targetRank) <= gap; });
}

HeroRank ConfigFighter::GetRandomHeroRankUp(int targetRank, int gap) const {
  // Bounded only from above: a target of 5 with a gap of 1 admits 6 and everything lower.
  return PickWhere(listHeroRank, [&](int rank) { return rank - targetRank <= gap; });
}

FighterPortrait ConfigFighter::GetSpriteNPC(int npcId) const {
  return {.id = npcId, .isHero = false, .skin = (*this)[npcId].skin_name};
}

}  // namespace ink
