#pragma once

#include "core/match/GameMode.h"
#include "platform/base/Global.h"

namespace ink {

/// The few facts about what is being played that every layer reads. The layers above write them.
struct PlayState {
  static PlayState& I() { return Global<PlayState>(); }

  /// The mode of the next or current fight; `GameManager::gameMode` is this same value.
  GameMode gameMode = GameMode::ARCADE;
  /// True while the first-launch fight runs.
  bool isTutorial = false;
  /// True from the first lesson of that fight until its free part begins.
  bool isTutorialUI = false;
  /// Set when the player switches members during the tutorial.
  bool isChangeHero = false;
};

}  // namespace ink
