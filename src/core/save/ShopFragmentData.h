#pragma once

#include <vector>

namespace ink {

/// One cell of the fragment shop.
struct ShopFragmentNote {
  int heroId = 0;
  bool isBuy = false;

  void Fields(auto& field) {
    field("heroId", heroId);
    field("isBuy", isBuy);
  }
};

/// What the fragment shop offers today.
struct ShopFragmentData {
  static constexpr int kCells = 6;

  /// A new day's cells. The first favours the player's own team, the next two the high ranks.
  static ShopFragmentData Draw();

  int CoutLst() const { return static_cast<int>(listFragment.size()); }
  /// False when a record that was read is not six cells of known heroes.
  bool Repair() const;

  std::vector<ShopFragmentNote> listFragment;
  bool isBuy = false;

  void Fields(auto& field) {
    field("listFragment", listFragment);
    field("isBuy", isBuy);
  }
};

}  // namespace ink
