#pragma once

#include <memory>

namespace ink {

/// Base of the records that a screen is opened with.
struct ViewParams {
  virtual ~ViewParams() = default;
};

/// Empty for a screen that is opened without parameters.
using ViewParamsPtr = std::shared_ptr<const ViewParams>;

/// For the hero screen.
struct ShopViewParams : ViewParams {
  explicit ShopViewParams(int heroId, int slotId = 0) : heroId(heroId), slotId(slotId) {}

  int heroId;
  /// The team slot being edited, 0 to 2.
  int slotId;
};

/// For the tournament screen, on the way back from one of its fights.
struct TournamentViewParams : ViewParams {
  explicit TournamentViewParams(bool isWin) : isWin(isWin) {}

  bool isWin;
};

}  // namespace ink
