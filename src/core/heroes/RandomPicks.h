#pragma once

#include <optional>
#include <span>

namespace ink {

/// Walks `weights` with `roll` (0 to 1) times their sum, and answers the index that it stops on. A zero
/// weight is never chosen; a walk that runs past the end answers nothing.
std::optional<int> WalkWeights(std::span<const int> weights, float roll);
/// A random index by weight; the last when the walk runs past the end.
int PickWeighted(std::span<const int> weights);

/// The draws behind chests, cards, wheels and offers.
struct RandomPicks {
  /// The states of `RandomHero`; any other value weighs every hero alike.
  static constexpr int kFavourLowRanks = -1;
  static constexpr int kFavourHighRanks = 1;

  static int RandomHero(int state);
  /// A locked hero, low ranks first.
  static int RandomHeroUnlock();
  /// One of the first fourteen heroes other than `id`.
  static int RandomHeroConvert(int id);
  /// Stone tiers.
  static int RandomStoneCommon();
  static int RandomStoneEpic();
  /// The number of an `ETalent` that can still rise, low levels first.
  static int RandomTalentID();
  /// 0 for the remove-ads offers, 1 for the money pack, 2 for a combo pack, -1 for none.
  static int RandomSalePack();
};

}  // namespace ink
