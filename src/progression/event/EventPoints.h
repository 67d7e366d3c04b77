#pragma once

#include <algorithm>

#include "core/config/GameConfig.h"

namespace ink {

/// The points for an event fight, won or lost: the most for as much damage as the three bosses can take.
constexpr int EventPoints(int damage) {
  constexpr long long kFullDamage = 3 * GameConfig::EVENT_HELVIK_HP;
  constexpr int kSpan = GameConfig::EVENT_HELVIK_SCORE_MAX - GameConfig::EVENT_HELVIK_SCORE_MIN;
  return GameConfig::EVENT_HELVIK_SCORE_MIN +
         static_cast<int>(kSpan * std::clamp<long long>(damage, 0, kFullDamage) / kFullDamage);
}

}  // namespace ink
