#pragma once

#include <algorithm>
#include <array>

#include "core/config/GameConfig.h"

namespace ink {

/// The stage that a campaign chapter is fought on. The last five chapters return to earlier stages.
constexpr int StageOfChapter(int chapter) {
  constexpr std::array<int, GameConfig::MAX_MAP> kStages{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 7, 1, 0, 8};
  constexpr int kLastStage = 9;
  return chapter >= 0 && chapter < GameConfig::MAX_MAP ? kStages.at(chapter)
                                                       : std::clamp(chapter, 0, kLastStage);
}

}  // namespace ink
