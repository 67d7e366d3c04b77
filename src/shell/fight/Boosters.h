#pragma once

#include <array>

#include "battle/match/GameManager.h"
#include "platform/base/Enum.h"

namespace ink {

/// What can be had for one fight: more damage, more health, or full ki from the start.
INK_ENUM(BoosterType, DMG, HP, KI);

inline constexpr std::array kBoosterTypes{BoosterType::DMG, BoosterType::HP, BoosterType::KI};
inline constexpr int kBoosterPercent = 50;
inline constexpr char kDamageCaption[] = "+{0}% DMG";
inline constexpr char kHealthCaption[] = "+{0}% HP";

/// For `DialogIndex::BuyBoosterDialog`.
struct BuyBoosterParams {
  BoosterType boosterType = BoosterType::DMG;
};

/// Set while the booster is on for the next fight.
inline bool& BoosterFlag(BoosterType type) {
  GameManager& game = GameManager::I();
  if (type == BoosterType::DMG) return game.BoostPower;
  return type == BoosterType::HP ? game.BoostHp : game.BoostKi;
}

/// In gems, for a player who has reached this chapter.
constexpr int BoosterPrice(int chapter) { return 50 + 10 * chapter; }

}  // namespace ink
