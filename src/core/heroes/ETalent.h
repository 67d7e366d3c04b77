#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// The account-wide bonuses that apply to every hero. The numbers are stored in saves.
INK_ENUM(ETalent, STRENGTH, SPEED, PATROL_EARNINGS, CRIT_DMG, CRIT_RATE, ENERGY, SKILL_SPECIAL,
         SKILL_ULTIMATE, POWER);

inline constexpr int kTalentCount = static_cast<int>(ETalent::POWER) + 1;

}  // namespace ink
