#pragma once

#include <vector>

#include "core/config/CurrencyType.h"

namespace ink {

/// What a won ladder fight brings.
struct PVPReward {
  struct PvpRewardItem {
    CurrencyType rewardType = CurrencyType::BRELLE;
    int value = 0;
    int id = 0;
  };

  int pvpWinScore = 0;
  std::vector<PvpRewardItem> listRewards;
};

}  // namespace ink
