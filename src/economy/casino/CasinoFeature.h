#pragma once

#include "platform/base/Global.h"

namespace ink {

/// What the hero screen asks of the casino.
struct CasinoFeature {
  static CasinoFeature& I() { return Global<CasinoFeature>(); }

  /// The hero to feature on the next visit; -1 for the casino's own choice.
  int IdFromShop = -1;
};

}  // namespace ink
