/*
 * Runs particle systems, bands and oscillators for set times and checks particle counts, pixels or
 * the node's own values. Particles builds one system from its attributes, below a parent if one is
 * given. Counts follow from rate times the time or the life, whichever is shorter, with a little
 * room for where the steps fall.
 */
#include "platform/effects/ParticleSystem.h"
#include "platform/render/RenderFixture.h"

namespace ink {
namespace {

class EffectsTest : public RenderFixture {
 protected:
  ParticleSystem& Particles(const std::string& attributes, Node* parent = nullptr) {
    return *Build("<ParticleSystem " + attributes + "/>", parent).Get<ParticleSystem>();
  }
};

TEST_F(EffectsTest, ABurstWaitsItsDelayPlaysOnceAndAgainWhenEnabled) {
  ParticleSystem& sparks = Particles(R"(burst="10" delay="0.2" life="0.3")");
  Wait(0.15f);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  Wait(0.1f);
  EXPECT_EQ(sparks.ParticleCount(), 10);
  Wait(1.1f);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  EXPECT_FALSE(sparks.IsEmitting());

  // Enabling starts the delay afresh, so the burst comes 0.2 seconds later and is there at 0.25.
  sparks.SetActive(false);
  sparks.SetActive(true);
  Wait(0.25f);
  EXPECT_EQ(sparks.ParticleCount(), 10);
}

TEST_F(EffectsTest, StopPlayAndClearReachTheSystemsBelow) {
  ParticleSystem& outer = Particles(R"(playOnEnable="false")");
  ParticleSystem& smoke = Particles(R"(rate="60" life="0.5")", &outer.GetNode());
  Wait(3);
  // At 60 a second living half a second each, 30 are alive. Stop lets those live out their time,
  // so a quarter of a second later half are left; Clear removes them at once.
  EXPECT_NEAR(smoke.ParticleCount(), 30, 2);
  outer.Stop();
  Wait(0.25f);
  EXPECT_NEAR(smoke.ParticleCount(), 15, 2);
  outer.Clear();
  EXPECT_EQ(smoke.ParticleCount(), 0);
  outer.Play();
  Wait(0.25f);
  EXPECT_NEAR(smoke.ParticleCount(), 15, 2);
}

TEST_F(EffectsTest, APauseStopsTheWorldsEffectsButNotAMenusAndNeitherUsesTheGamesChance) {
  // This is a copy of the generator. If an effect had drawn from the game's, the two would give
  // different numbers at the end.
  Rng untouched = Random::Gameplay();
  ParticleSystem& inWorld = Particles(R"(rate="60" speed="1 9")");
  ParticleSystem& inMenu = Particles(R"(rate="60" speed="1 9")", &Build("<Canvas/>"));
  Time::SetScale(0);
  Wait(0.25f);
  EXPECT_EQ(inWorld.ParticleCount(), 0);
  EXPECT_GT(inMenu.ParticleCount(), 10);
  EXPECT_EQ(Random::Gameplay().Next(), untouched.Next());
}

TEST_F(EffectsTest, WorldParticlesLeaveFromWhereTheEffectWasPlacedAndStayBehind) {
  Node& node = Particles(R"(burst="1" space="World" direction="0" spread="0" speed="100" life="9" fade="1"
                            startSize="20" gravity="0 -200")")
                   .GetNode();
  node.SetPosition({300, 0});
  node.SetRotation(180);
  // The particle leaves in this step, from (300, 0) and turned to the left. After a second it has
  // gone 100 to the left and about 200 / 2 = 100 down, wherever the node has moved since.
  Step();
  node.SetPosition({0, 200});
  Wait(1);
  Shoot();
  EXPECT_EQ(At(200, -103), 0xffffff);
}

TEST_F(EffectsTest, BandsFollowTheirNodes) {
  Node& root = Build(R"(<Node>
    <LineRenderer pos="50 50" rot="30" from="a" to="b" width="6"/>
    <Node id="a" pos="0 100"/><Node id="b"/>
    <TrailRenderer id="trail" pos="0 -100" width="20" time="0.2"/>
  </Node>)");
  // The line runs between its two nodes at a height of 100; its own position and rotation must not
  // shift it.
  root.Find("b")->SetPosition({400, 100});
  for (int i = 0; i < 30; ++i) {
    root.Find("trail")->SetPosition({10 * i, -100});
    Step();
  }
  Shoot();
  EXPECT_EQ(At(390, 100), 0xffffff);
  EXPECT_EQ(At(250, -100), 0xffffff);
  EXPECT_EQ(At(150, -100), kEmpty);
}

TEST_F(EffectsTest, OscillatorsAddToOtherMotionAndLeaveTheNodeAtRest) {
  Node& node = Build(R"(<Bob amount="0 10"><Add component="Pulse" amount="0.5" fade="0.5"/></Bob>)");
  Wait(0.25f);
  EXPECT_NEAR(node.Position().y, 10, 0.01f);
  // The push comes while the bob stands at its peak of 10. At rest the node must keep the 100 and
  // lose the 10, which an oscillator that wrote whole positions would get wrong.
  node.SetPosition(node.Position() + Vec2(0, 100));
  Wait(0.5f);
  EXPECT_NEAR(node.Scale().x, 0.5f, 0.01f);
  node.SetActive(false);
  EXPECT_NEAR(node.Position().y, 100, 0.01f);
  EXPECT_NEAR(node.Scale().x, 1, 0.01f);
  EXPECT_NEAR(node.Opacity(), 1, 0.01f);
}

}  // namespace
}  // namespace ink
