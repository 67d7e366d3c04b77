#pragma once

#include <array>

#include "core/config/GameConfig.h"

namespace ink {

/// A campaign win whose rewards have not been claimed yet, kept in case the game quits first.
struct WinCache {
  /// False when a record that was read names no campaign level.
  bool Repair() const {
    return level >= 0 && level < GameConfig::LEVELS_PER_MAP && map >= 0 && map < GameConfig::MAX_MAP;
  }

  int level = 0;
  int map = 0;
  int dif = 0;
  bool isWin = false;
  std::array<bool, GameConfig::STARS_PER_LEVEL> isStars{};

  void Fields(auto& field) {
    field("level", level);
    field("map", map);
    field("dif", dif);
    field("isWin", isWin);
    field("isStars", isStars);
  }
};

}  // namespace ink
