#include "support/FightFixture.h"

namespace ink {
namespace {

/// Looks at its node when a particle system there would emit for the first time.
struct FirstSight : Component {
  void OnEnable() override { seen.reset(); }
  void LateUpdate() override { seen = seen.value_or(GetNode().WorldTransform()); }

  std::optional<Affine> seen;
};

using Placement = FightFixture;

TEST_F(Placement, AnEffectAimedLeftIsUprightAndOnTheGroundInItsFirstFrame) {
  Node& skill = Build(R"(<Node pos="70 40" active="false">
    <Upright><Node pos="10 5"><OnGround><Node id="rubble"/></OnGround></Node></Upright></Node>)");
  const FirstSight& rubble = skill.Find("rubble")->Add<FirstSight>();
  // New, and then twice as from the pool.
  for (const float way : {-1.0f, 1.0f, -1.0f}) {
    skill.SetActive(true);
    skill.SetRight({way, 0});
    Step();
    ASSERT_TRUE(rubble.seen);
    EXPECT_NEAR(rubble.seen->y.y, 1, 0.01f);
    EXPECT_NEAR(rubble.seen->origin.x, 70 + 10 * way, 0.01f);
    EXPECT_NEAR(rubble.seen->origin.y, arena.Bounds().ground, 0.01f);
    skill.SetActive(false);
    Step();
  }
}

}  // namespace
}  // namespace ink
