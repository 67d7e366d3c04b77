/*
 * Builds small templates from XML text inside a running battle and checks what their components do
 * over time. Define registers the text as a template, Build makes a node of it, and SpriteWith
 * wraps one component in a sprite. The tests then let the battle run and compare positions,
 * scales, sounds or scrolling with figures worked out from the attributes.
 */
#include "battle/camera/CameraFxHandle.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Assets.h"
#include "platform/effects/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/SnapScroll.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

/// Components that templates may carry, tried in a real battle.
class SceneParts : public BattleFixture {
 protected:
  SceneParts() { Spar(); }

  const Template& Define(std::string xml) {
    // A new number for each text keeps the paths apart, so a template defined later in a test
    // cannot be mistaken for an earlier one.
    const std::string path = "part" + std::to_string(++defined_);
    Assets::Override("templates/" + path + ".xml", std::move(xml));
    return Template::Load(path);
  }

  Node& Build(std::string xml) { return Define(std::move(xml)).Instantiate(); }

  // The text passed in starts with the component's quoted name and goes on with its attributes,
  // since it is placed directly after the equals sign.
  SpriteRenderer& SpriteWith(const std::string& component) {
    return *Build(R"(<SpriteRenderer sprite="fx/beam"><Add component=)" + component + "/></SpriteRenderer>")
                .Get<SpriteRenderer>();
  }

 private:
  int defined_ = 0;
};

TEST_F(SceneParts, EffectsMoveByTheClock) {
  Node& drifter = Build(R"(<AutoMoveFX moveDirection="0 2" speed="10"/>)");
  Node& coin = Build(R"(<Rotate scale="2 1"/>)");
  Node& level = Build(R"(<RotationZero rot="50" eulerAngle="10"/>)");
  const auto& slide = SpriteWith(R"("FXParticle" startValueX="1" targetValueX="3" time="1" delay="0.1")");
  const auto& instant = SpriteWith(R"("FXParticle" startValueY="1" targetValueY="3")");
  Wait(0.6f);
  // A direction of 2 at speed 10 for 0.6 seconds gives 12.
  EXPECT_NEAR(drifter.Position().y, 12, 0.5f);
  EXPECT_NEAR(coin.Scale().x, 1, 0.06f);
  EXPECT_NEAR(level.WorldRotation(), 10, 0.01f);
  // After the delay of 0.1, half of the one-second slide has passed, which is halfway from 1 to 3.
  EXPECT_NEAR(slide.textureOffset.x, 2, 0.05f);
  // With no time given, the offset stays at its start value and never heads for the target.
  EXPECT_EQ(instant.textureOffset, Vec2(0, 1));
}

TEST_F(SceneParts, APooledSoundStaysOutForItsClipOrItsLifeTime) {
  Pool& pool = Node::Create("sounds").Add<Pool>();
  // Spawns a sound, waits until the pool has it back, and answers how long it was out by the
  // fight's clock, together with the length of its clip.
  const auto secondsOut = [&](const std::string& lifeTime, bool isMute = false) {
    Battle().isMute = isMute;
    const Node& sound =
        pool.Spawn(Define(R"(<AudioSource clip="kitsu/ball"><Add component="AutoPlayAudio" lifeTime=")" +
                          lifeTime + R"("/></AudioSource>)"),
                   {0, 0});
    EXPECT_EQ(sound.Get<AudioSource>()->IsPlaying(), !isMute);
    const float start = Battle().fightTime;
    WaitFor([&] { return !sound.IsActive(); }, "the sound to return");
    return std::pair{Battle().fightTime - start, sound.Get<AudioSource>()->clip.Length()};
  };
  const auto [brief, clipLength] = secondsOut("0.01");
  // A lifetime of 0.01 is shorter than the clip, so the clip decides and the sound is not cut off.
  EXPECT_NEAR(brief, clipLength, 0.15f);
  // A lifetime longer than the clip keeps the sound out for the full 5 seconds.
  EXPECT_NEAR(secondsOut("5").first, 5, 0.15f);
  EXPECT_NEAR(secondsOut("5", true).first, 5, 0.15f) << "a mute battle still takes the sound back";
}

TEST_F(SceneParts, FollowersKeepUpWithTheCamera) {
  Node& far = Build(R"(<FollowCamera ratio="0.5" pos="0 7"/>)");
  Node& veil = Build(R"(<TargetCamera isAuto="true" isFloowSize="true"/>)");
  // The fighters stand far to the right of the middle, so the camera has to travel.
  Hero().SetPosition({-50, 0});
  Foe().SetPosition({400, 0});
  Wait(3);
  const CameraFxHandle& camera = CameraFxHandle::I();
  const float x = camera.GetNode().Position().x;
  // With the camera near zero, the followers would match it without moving at all, so the test
  // stops here if it has not gone far enough.
  ASSERT_GT(x, 100);
  // A ratio of 0.5 follows half of the camera's way, while the height stays at the 7 given in the
  // template.
  EXPECT_NEAR(far.Position().x, x / 2, 0.5f);
  EXPECT_EQ(far.Position().y, 7);
  EXPECT_NEAR(veil.Position().x, x, 0.5f);
  // The veil grows with the zoom: a view 1.5 times the smallest size needs a scale of 1.5 to cover
  // the same part of the screen.
  EXPECT_NEAR(veil.Scale().x, camera.OrthographicSize() / camera.orthographicSizeMin, 0.01f);
}

TEST_F(SceneParts, TheDevelopersAidsRestoreALookAndScrollAList) {
  Node& figure = Build(
      R"(<SkeletonAnimation><Add component="Test" skin="2" animation="idle_3_1"/></SkeletonAnimation>)");
  Node& list = Build(R"(<Canvas><SnapScroll size="300 100"><Add component="TestScrollview"/>
    <HorizontalLayout><Repeat each="a b c d e"><Node id="$item" size="100"/></Repeat></HorizontalLayout>
  </SnapScroll></Canvas>)");
  // Gives the new nodes a few frames to start before the key goes down.
  Wait(0.1f);
  Input::SetKey(Key::Digit1, true);
  Wait(1);
  EXPECT_EQ(figure.Get<SkeletonAnimation>()->SkinName(), "2");
  EXPECT_EQ(list.GetInChildren<SnapScroll>()->CurrentIndex(), 3);
}

}  // namespace
}  // namespace ink
