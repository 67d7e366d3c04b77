#pragma once

#include <vector>

#include "fight/data/SoundData.h"

namespace ink {

class Template;

/// `Hard` knocks back; `Broken` is a light hit that neither a guard nor a counter stops.
INK_ENUM(HitType, Normal, Hard, Broken);

/// Chooses the victim's flinch. `None` leaves its animation, and the camera, alone.
INK_ENUM(HitDirection, Horizontal, Vertical, None);

/// The hits of a fighter. PHI_TIEU is the ki blast, ZORV the ultimate move and ULTIMATE the ultra move.
INK_ENUM(HitDataIndexName, NONE, ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, ATK_COMBO_4, PHI_TIEU, ZORV_END,
         SUPER_ATK_1, SUPER_ATK_2, SUPER_ATK_PUSH, DASH_ATK, COUNTER, COUNTER_ATK, ZORV_NORMAL,
         ULTIMATE_NORMAL, ULTIMATE_END);

/// One blow: its damage, how its victim reacts, and what is seen and heard.
struct HitData {
  /// The damage when the player's hero `ID` deals it.
  int getDamage(int rank_upped, int level, int ID) const;
  int getDamage_NextRank(int currentRank, int level, int ID) const;
  /// The damage when the computer deals it, which depends on the mode and the player's progress.
  int getDamage_NPC() const;

  /// The effect for an attacker of this rank-up count; may be null.
  const Template* FxAtRank(int rankUp) const;

  HitDataIndexName index = HitDataIndexName::NONE;
  HitType hitType = HitType::Normal;
  HitDirection hitDirection = HitDirection::Horizontal;
  /// The base damage.
  int dame = 0;
  const Template* hitFx = nullptr;
  bool useFxWithRankUp = false;
  std::vector<const Template*> hitFxs;
  SoundIndex hitSound = SoundIndex::None;
  /// The speed at which the victim starts to slide, and the share of it lost in a second.
  float pushForce = 0;
  float friction = 0;
  /// Seconds for which the victim reels, and for which it slides.
  float stunTime = 0;
  float moveTime = 0;
  bool canCounter = false;
  bool canBreakBlock = false;
};

}  // namespace ink
