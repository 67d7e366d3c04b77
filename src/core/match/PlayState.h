#pragma once

#include "core/match/GameMode.h"
#include "platform/base/Global.h"

namespace ink {

/// The few facts about what is being played that every layer reads. The layers above write them.
struct PlayState {
  static PlayState& I() { return Global<PlayState>(); }

  /// The campaign cursor: the level and the chapter being played, -1 until one is chosen. Ladder fights have
  /// a cursor of their own, so that they leave the campaign's where it is.
  int& LevelSelected() { return Cursor().level; }
  int& MapSelected() { return Cursor().map; }

  /// The mode of the next or current fight; `GameManager::gameMode` is this same value.
  GameMode gameMode = GameMode::ARCADE;
  /// True while the first-launch fight runs.
  bool isTutorial = false;
  /// True from the first lesson of that fight until its free part begins.
  bool isTutorialUI = false;
  /// Set when the player switches members during the tutorial.
  bool isChangeHero = false;
  /// The player's place on the ladder, which scales ladder opponents.
  int pvpTop = 5000;

 private:
  struct Position {
    int level;
    int map;
  };

  Position& Cursor() { return gameMode == GameMode::PVP ? pvp_ : campaign_; }

  Position campaign_{-1, -1};
  Position pvp_{14, 9};
};

}  // namespace ink
