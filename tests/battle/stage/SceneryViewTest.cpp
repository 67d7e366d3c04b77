/*
 * Checks how the scenery layers behind a stage follow the camera: depth 0 keeps its place in the
 * world, depth 1 its place on the screen.
 */
#include "battle/stage/SceneryView.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

const Rect kAtRest{{-640, -140}, {640, 580}};
// 1792 by 1008, which is 1.4 times kAtRest, with min.y still at -140.
const Rect kPannedAndZoomedOut{{100, -140}, {1892, 868}};

// Gives where a layer draws the point between the view's left edge (0) and right edge (1), so that
// views of different widths compare.
float ShareOfWidth(const Rect& view, float depth, Vec2 point) {
  return (SceneryView(view).AtDepth(depth).Apply(point).x - view.min.x) / view.Width();
}

TEST(SceneryView, TheFarthestLayerHoldsStillOnTheScreenAndTheNearestInTheWorld) {
  const Vec2 point{300, 200};
  EXPECT_NEAR(ShareOfWidth(kPannedAndZoomedOut, 1, point), ShareOfWidth(kAtRest, 1, point), 1e-5f);
  EXPECT_EQ(SceneryView(kPannedAndZoomedOut).AtDepth(0).Apply(point), point);
}

TEST(SceneryView, LayersStandOnTheFloorUntilTheCameraClimbs) {
  const Rect behindAMenu{{-640, -350}, {640, 610}};
  for (const Rect& view : {kAtRest, kPannedAndZoomedOut, behindAMenu}) {
    EXPECT_EQ(SceneryView(view).AtDepth(0.8f).origin.y, 0);
  }
  const SceneryView aloft({{-640, 260}, {640, 980}});
  EXPECT_GT(aloft.AtDepth(0.8f).origin.y, aloft.AtDepth(0.3f).origin.y);
}

}  // namespace
}  // namespace ink
