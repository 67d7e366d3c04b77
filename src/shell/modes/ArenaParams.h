#pragma once

#include "core/match/ViewParams.h"

namespace ink {

/// For the arena screen.
struct ArenaParams : ViewParams {
  explicit ArenaParams(int state) : state(state) {}

  /// The tab that opens first: 0 Story, 1 Tournament, 2 3v3.
  int state;
};

}  // namespace ink
