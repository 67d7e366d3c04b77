#pragma once

namespace ink {

/// For the dialogs that hand over or offer a hero: `PopupUnlock` and `PopupUnlockByAds`.
struct PopupUnlockParams {
  int ID = 0;
  /// Only presents the hero's new rank, and unlocks nothing.
  bool isRankup = false;
  /// The offer asks for a video.
  bool isUnlockbyAds = false;
};

}  // namespace ink
