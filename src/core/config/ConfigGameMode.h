#pragma once

#include <string>

#include "core/config/DaxoDataTable.h"
#include "core/match/GameMode.h"

namespace ink {

class Data;

/// A single-fight mode at one difficulty.
struct ConfigGameModeRecord {
  int Key() const { return id; }
  GameDifficult GetGameDifficult() const { return difficult; }

  int id = 0;
  /// Text keys: the mode's title and its rules.
  std::string name;
  /// The coins for a win.
  int reward = 0;
  std::string rule;
  GameDifficult difficult = GameDifficult::EASY;
};

/// The four single-fight modes at their four difficulties.
struct ConfigGameMode : DaxoDataTable<ConfigGameModeRecord> {
  static constexpr int kModes = 4;

  static constexpr int KeyOf(GameMode mode, GameDifficult difficult) {
    return static_cast<int>(mode) + kModes * static_cast<int>(difficult);
  }

  void Load(const Data& table);
};

}  // namespace ink
