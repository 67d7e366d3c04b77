#pragma once

#include <vector>

#include "core/heroes/ETalent.h"

namespace ink {

struct TalentDataNode {
  static constexpr int kUnlearned = -1;

  ETalent talent = ETalent::STRENGTH;
  int level = kUnlearned;

  void Fields(auto& field) {
    field("talent", talent);
    field("level", level);
  }
};

/// The player's talents.
struct TalentData {
  /// Nothing learned yet.
  TalentData();

  /// Fits a record that was read to the talent table. False when its entries are not the talents in order.
  bool Repair();

  /// Upgrades made, and upgrades earned by campaign wins.
  int upgradeCount = 0;
  int upgradeSlot = 0;
  /// By the value of an `ETalent`.
  std::vector<TalentDataNode> talents;

  void Fields(auto& field) {
    field("upgradeCount", upgradeCount);
    field("upgradeSlot", upgradeSlot);
    field("talents", talents);
  }
};

}  // namespace ink
