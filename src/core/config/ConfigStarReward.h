#pragma once

#include <vector>

namespace ink {

class Data;

/// The star reward track of every chapter.
struct ConfigStarReward {
  struct Cell {
    /// The chapter's stars that open the cell.
    int starUnlock = 0;
    /// The gems of the premium reward.
    int valueGemIap = 0;
  };

  struct IdMap {
    int map = 0;
    std::vector<Cell> Reward;
  };

  void Load(const Data& table);

  /// By chapter.
  std::vector<IdMap> MapId;
};

}  // namespace ink
