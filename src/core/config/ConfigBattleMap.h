#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/config/DaxoDataTable.h"
#include "core/config/GameConfig.h"

namespace ink {

class Data;

/// A stage.
struct ConfigBattleMapRecord {
  int Key() const { return id; }

  int id = 0;
  std::string name;
  /// The stage is built from the template "Map/" + this.
  std::string templateName;
};

/// The three opponents of a campaign level, all different.
struct NPCLevelNode {
  /// The campaign draws on the computer fighters below this id.
  static constexpr int kCampaignFighters = 25;

  NPCLevelNode() = default;
  NPCLevelNode(int first, int second, int third) : npc(first), npc2(second), npc3(third) {}
  explicit NPCLevelNode(bool isRandomAll);

  /// Each draws one opponent anew, different from those before it.
  void GetRandomNPC();
  void GetRandomNPC2();
  void GetRandomNPC3();

  bool Has(int id) const { return id == npc || id == npc2 || id == npc3; }

  int npc = 0;
  int npc2 = 0;
  int npc3 = 0;
};

/// The levels of one chapter.
struct NPCLevelGroup {
  std::array<NPCLevelNode, GameConfig::LEVELS_PER_MAP> npcLevelNodes;
};

/// Every fifth level of a chapter ends in a boss.
constexpr bool IsBossLevel(int level) { return level == 4 || level == 9 || level == 14; }

/// The stages, and the opponents of every campaign level.
struct ConfigBattleMap : DaxoDataTable<ConfigBattleMapRecord> {
  void Load(const Data& table);

  /// Drafting aid: gives the ordinary levels of the first six chapters their own four leaders in turn, and
  /// fresh escorts.
  void DraftOpeningChapters();
  /// Drafting aid: gives every boss fresh escorts.
  void DraftBossEscorts();

  /// By chapter.
  std::vector<NPCLevelGroup> npcLevelGroups;
};

}  // namespace ink
