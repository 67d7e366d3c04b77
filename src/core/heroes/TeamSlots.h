#pragma once

#include "core/save/StoredValue.h"

namespace ink {

/// The hero ids of the player's team. They live in the settings store, so every instance shows the same team.
struct TeamSlots {
  static constexpr int kEmpty = -1;
  /// Parked in place of a hero when slot 1 was empty, so that the slot is given back empty.
  static constexpr int kParkedEmpty = -2;

  /// Gives slot 1 back to the parked hero, if there is one.
  void ReturnParkedHero() {
    if (playerCache != kParkedEmpty && playerCache < 0) return;
    player = playerCache == kParkedEmpty ? kEmpty : playerCache.Get();
    playerCache = kEmpty;
  }

  StoredInt player{"player.current", 0, Flush::Now};
  StoredInt player2{"player.current2", kEmpty};
  StoredInt player3{"player.current3", kEmpty};
  /// The hero of slot 1, parked while a trial or ladder fight borrows that slot, or `kParkedEmpty`.
  StoredInt playerCache{"player.cache", kEmpty, Flush::Now};
};

}  // namespace ink
