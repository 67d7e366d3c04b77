/*
 * Names a fighter's sounds and holds how each is played. The enumerators double as the keys of
 * "sounds" in a stat sheet, so renaming one breaks the sheets that use it.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/base/Enum.h"

namespace ink {

INK_ENUM(SoundIndex, None, TELEPORT, KI_CHARGE_START, KI_CHARGE_LOOP, JUMP, ATK_1, ATK_2, ATK_3, HIT_1, HIT_2,
         HIT_3, HIT_4, HIT_5, NORMAL_SKILL, FINAL_SKILL_CHARGE, FINAL_SKILL_LAUNCH, TRANSFORM, COUNTER,
         GROUND_SMASH, ULTIMATE_SKILL_CHARGE, ULTIMATE_SKILL_LAUNCH);

/// One sound of a fighter's stat sheet.
struct SoundData {
  SoundIndex soundIndex = SoundIndex::None;
  AudioClip clip;
  float volume = 0.7f;
  float pitch = 1;
  bool isLoop = false;
};

}  // namespace ink
