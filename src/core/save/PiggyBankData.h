#pragma once

namespace ink {

/// The piggy bank. All amounts are gems.
struct PiggyBankData {
  static constexpr int kTiers = 3;

  /// Takes the amounts of tier `iRank` and starts filling anew.
  void Reset();
  /// False when a record that was read has no such tier or cannot be filled.
  bool Repair() const;

  bool isLevelUnlock = false;
  bool isOnBuy = false;
  /// The tier.
  int iRank = 0;
  /// The tier's starting amount.
  int isCurrenScore = 0;
  /// The full mark, which a smash pays.
  int isScoreFull = 0;
  int Xvalue = 0;
  /// Collected so far.
  int isScore = 0;

  void Fields(auto& field) {
    field("isLevelUnlock", isLevelUnlock);
    field("isOnBuy", isOnBuy);
    field("iRank", iRank);
    field("isCurrenScore", isCurrenScore);
    field("isScoreFull", isScoreFull);
    field("Xvalue", Xvalue);
    field("isScore", isScore);
  }
};

}  // namespace ink
