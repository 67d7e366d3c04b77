#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fight/data/HitData.h"
#include "fight/data/StateData.h"

namespace ink {

/// A stat sheet: one fighter at one power level. docs/fight.md gives the format of the files.
///
/// The formulas with an `ID` are those of the player's hero with that id, and count its features and the
/// player's talents. Those ending in `_NPC` are the computer's, and follow the mode being played.
struct CharacterInfo {
  /// The sheet "CharacterInfo/" + `name`, as in "Hero/Kairo" or "AI_4". It is read once and lasts for the
  /// run. Throws `ContentError` when it is missing or wrong.
  static const CharacterInfo& Load(std::string_view name);
  /// The sheets that a row of the hero table (at the hero's rank) and of the computer's table name.
  static const CharacterInfo& OfHero(int id);
  static const CharacterInfo& OfComputer(int id);

  /// The first hit of that name; null when the sheet has none.
  const HitData* FindHit(HitDataIndexName index) const;

  int getMaxHP(int rank_upped, int level, int ID) const;
  int getMaxHP_NextRank(int rank_upped, int level, int ID) const;
  float getMaxKI() const;
  float getMoveSpeed_X() const;
  float getMoveSpeed_Y() const { return moveSpd.y; }
  int totalMoveSpeed() const;
  float getCoolDownZorv() const { return coolDownZorv; }
  float getCoolDownUltra() const { return coolDownUltra; }
  int totalDamage(int rank_upped, int level, int ID) const;
  int totalDamage_NextRank(int rank_upped, int level, int ID) const;

  int getMaxHP_NPC() const;
  float getMaxKI_NPC() const;
  float getMoveSpeed_X_NPC() const { return moveSpd.x; }
  float getMoveSpeed_Y_NPC() const { return moveSpd.y; }
  int totalMoveSpeed_NPC() const;
  int totalDamage_NPC() const;

  std::string fighterName;
  /// Names the look of this power level.
  std::string animatorController;
  int maxHP = 0;
  int def = 0;
  float coolDownZorv = 5;
  float coolDownUltra = 10;
  Vec2 moveSpd{0};
  NormalMoveData normalMoveData;
  UltimateMoveData ultimateMoveData;
  UltraMoveData ultraMoveData;
  SuperMoveData superMoveData;
  ChargeEnergyData chargeEnergyData;
  std::array<AtkStateData, GameConfig::MAX_ATK_COMBO> atkData;
  CounterStateData counterStateData;
  DashStateData dashStateData;
  std::vector<HitData> hitDataList;
  std::vector<SoundData> soundData;
};

}  // namespace ink
