#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/DaxoDataTable.h"
#include "core/heroes/ERank.h"
#include "core/heroes/FighterPortrait.h"

namespace ink {

class Data;

/// A computer fighter. Its id is the row's index.
struct ConfigFighterRecord {
  /// `level_data` split at every comma. The first item names the stat sheet "CharacterInfo/AI_" + item.
  std::vector<std::string> GetLevelData() const;
  /// The name for the player's eyes: `name_show` without its leading "ENEMY" or "BOSS".
  std::string DisplayName() const;

  /// A name that holds "ENEMY" or "BOSS" keeps the fighter off the ladder.
  std::string name_show;
  ERank rank = ERank::dd;
  int rankUp = 1;
  std::string skin_name;
  std::string level_data;
};

/// A computer fighter that can appear on the ladder, and the value of its rank.
struct HeroRank {
  int heroId = 0;
  int heroRank = 0;
};

/// The computer fighters. A pick with no candidate answers the zero pair.
struct ConfigFighter : DaxoDataTable<ConfigFighterRecord> {
  void Load(const Data& table);

  HeroRank GetRandomHeroRank() const;
  /// Among the ranks within `gap` of `targetRank`.
  HeroRank GetRandomHeroRank(int targetRank, int gap) const;
  /// Among all ranks up to `targetRank` + `gap`.
  HeroRank GetRandomHeroRankUp(int targetRank, int gap) const;
  int GetRandomNPCIconId() const { return GetRandomHeroRank().heroId; }
  FighterPortrait GetSpriteNPC(int npcId) const;

  /// Derived from the rows when the table loads.
  std::vector<HeroRank> listHeroRank;
};

}  // namespace ink
