#pragma once

namespace ink {

/// For the dialogs that hand over or offer a hero.
struct PopupUnlockParams {
  int ID = 0;
  bool isUnlockbyAds = false;
};

}  // namespace ink
