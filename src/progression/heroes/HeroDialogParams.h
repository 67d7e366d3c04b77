#pragma once

#include "gui/dialogs/PopupUnlockParams.h"

namespace ink {

/// For `DialogIndex::PopupShowCardHero`, which reveals and credits fragments of a hero.
struct PopupShowCardHeroParams {
  int ID = 0;
  int value = 0;
  /// Offers a video that credits them again.
  bool isX2 = false;
};

/// For `DialogIndex::PopupRankup`.
struct PopupRankupParams {
  int idHero = 0;
};

/// For `DialogIndex::PopupInforRank`.
struct InforRankParams {
  int ID = 0;
};

}  // namespace ink
