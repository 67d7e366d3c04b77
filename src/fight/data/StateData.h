#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "fight/data/MoveData.h"
#include "fight/data/SoundData.h"

/// The figures of a stat sheet that single states read. Times are seconds from the state's entry, speeds
/// world units a second.
namespace ink {

/// One combo step.
struct AtkStateData {
  /// By step; a step plays only its own. Content calls them "animATK_0" to "animATK_3".
  std::array<std::string, GameConfig::MAX_ATK_COMBO> animATK{"Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2",
                                                             "Atk_Combo_3"};
  ParticleEffect fx;
  float spdMax = 0;
  SoundIndex atkSound = SoundIndex::None;
  /// The speed that the lunge loses in a second.
  float friction = 0;
  float moveTime = 0;
  float endTime = 0;
  /// The next step may follow from here on.
  float changeTime = 0;
  /// The blow lands at `delayAttack` rather than at the animation's event.
  bool useDelayAttack = false;
  float delayAttack = 0;
};

struct DashStateData {
  /// How long the fighter stays vanished.
  float waitTime = 0;
  /// The computer may chain the dash from here on.
  float changeTime = 0;
  float endTime = 0;
  float kiCost = 0;
};

struct CounterStateData {
  float spd = 0;
  float moveTime = 0;
  /// The share of the lunge's speed that is left after each frame.
  float friction = 0;
  /// The length of the stance, and of the strike that answers a hit.
  float endTime = 0;
  float counterTime = 0;
  std::vector<Projectile> projectile;
  std::vector<ParticleEffect> particleFx;
};

struct ChargeEnergyData {
  /// Ki a second.
  float recoverySpd = 0;
  /// The delay before ki flows: ordinarily, and after a transformation.
  float waitTime = 0;
  float tranformTime = 0;
};

/// The ki blast.
struct NormalMoveData {
  Projectile projectile;
  ParticleEffect particleFx;
  std::string anim0 = "Normal_Skill_0";
  std::string anim1 = "Normal_Skill_1";
  float endTime = 0;
  float kiCost = 0;
};

/// The strong attack: a rush, and a strike if the rush connects.
struct SuperMoveData {
  SoundIndex pushSound = SoundIndex::None;
  SoundIndex atkSound = SoundIndex::None;
  float moveTime = 0;
  /// When a rush that missed ends, and how long the strike lasts.
  float endMoveTime = 0;
  float endAtkTime = 0;
  float spdMax = 0;
  /// The share of the rush's speed lost in a second.
  float friction = 0;
};

}  // namespace ink
