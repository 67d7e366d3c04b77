#pragma once

#include <string>
#include <string_view>

#include "core/config/TypeMission.h"
#include "economy/grants/Item.h"

namespace ink {

/// Stones of one tier and some gems, given for stones of a neighbouring tier.
struct StoneTrade {
  static constexpr int kNoTier = -1;

  /// Whether the tier has a neighbour in this direction.
  bool Allows(int tier) const;
  int Price(int tier) const;
  /// The key of the message that says why the player cannot trade; empty when they can.
  std::string_view Obstacle(int tier) const;
  /// Spends the gems and the stones, and counts the daily task. The caller grants the `Yield`.
  void Pay(int tier) const;
  Item Yield(int tier) const { return {TypeItem::STONE, stonesOut, tier + tierStep}; }
  std::string Location(int tier) const { return std::string(name) + "_Stone_" + std::to_string(tier); }

  std::string_view name;
  TypeMission mission;
  int stonesIn;
  int stonesOut;
  int tierStep;
  /// The key of the message for the tier that has no neighbour.
  std::string_view endOfTiers;
  int baseGem = 30;
};

inline constexpr StoneTrade kMergeStones{"Merge", TypeMission::MERGE, 2, 1, 1, "Other.WarningSoulMaximum"};
inline constexpr StoneTrade kSplitStone{"Split", TypeMission::SPLIT, 1, 2, -1, "Other.WarningSoulMinimum"};

}  // namespace ink
