/*
 * Drives an animator through stepped time and checks what it does to its nodes and which names it
 * reports. The fixture builds one animator whose first clip leads on to a looping one, and both of
 * its signals append to one list, so that list holds events and clip endings in the order they
 * came. The last two tests also build animators of their own, for scale ranges and for markup that
 * must be refused.
 */
#include "platform/effects/Animator.h"

#include <gmock/gmock.h>

#include "support/EngineFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineFixture {
 protected:
  AnimatorTest() {
    // Subscribing after the build is early enough: the event at 0 is raised in a later step, not
    // while the markup is read.
    animator.onEvent.Subscribe(&animator, [this](std::string_view name) { heard.emplace_back(name); });
    animator.onFinished.Subscribe(&animator, [this](std::string_view name) { heard.emplace_back(name); });
  }

  Animator& animator = *Build(R"(<Animator play="Open">
    <clip name="Open" next="Idle">
      <track node="card" pos="0: 0 -40, 0.5: 20 0" scale="0: 0, 0.5: 1 InQuad" active="0: false, 0.1: true"/>
      <event at="0.5" name="landed"/><event at="0" name="began"/>
    </clip>
    <clip name="Idle" loop="true" length="1"><event at="0.5" name="tick"/></clip>
    <clip name="Close"><track opacity="0: 1, 0.2: 0" active="0: true, 0.2: false"/></clip>
    <Node id="card"/>
  </Animator>)")
                            .Get<Animator>();
  Node& card = *animator.GetNode().Find("card");
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ShowsTheFirstKeyAtOnceEasesAndGoesOnToTheNextClip) {
  EXPECT_EQ(card.Position(), Vec2(0, -40));
  EXPECT_FALSE(card.ActiveSelf());
  Wait(0.25f);
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_NEAR(card.Position().x, 10, 0.01f);
  // Halfway through, InQuad gives 0.5 * 0.5 = 0.25, while the position, which names no easing, is
  // at 10 of 20.
  EXPECT_NEAR(card.Scale().x, 0.25f, 0.01f);
  Wait(2);
  EXPECT_EQ(card.Position(), Vec2(20, 0));
  // Idle has run since 0.5, so by 2.25 seconds it has ticked at 1 and at 2. A looping clip reports
  // no ending.
  EXPECT_THAT(heard, ElementsAre("began", "landed", "Open", "tick", "tick"));
}

TEST_F(AnimatorTest, AnEventMayStartAnotherClipWhichMayHideTheAnimator) {
  animator.onEvent.Subscribe(&animator, [this](std::string_view) { animator.Play("Close"); });
  Wait(1);
  EXPECT_FALSE(animator.GetNode().ActiveSelf());
  // Close cuts Open off at its first event, so neither "landed" nor "Open" is heard.
  EXPECT_THAT(heard, ElementsAre("began", "Close"));

  animator.SetActive(true);
  EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(AnimatorTest, TellsTheScalesThatItsClipsGiveANodeThroughThoseAboveAndBelowThem) {
  Animator& zoom = *Build(R"(<Node scale="2"><Animator>
    <clip name="In"><track node="banner" scale="0: 3, 0.2: 1"/></clip>
    <clip name="Out"><track node="banner" scale="0: 1, 0.3: 2 8"/></clip>
    <Node id="banner" scale="5"><Node id="letters" scale="0.5"/></Node>
    <Node id="still" scale="3"/>
  </Animator></Node>)")
                        .GetInChildren<Animator>();
  // For the letters the parent's 2, the banner's 1 to sqrt(2 * 8) = 4 and their own 0.5 multiply
  // to 1 and 4.
  const auto range = [&](std::string_view id) { return zoom.WorldScaleRange(*zoom.GetNode().Find(id)); };
  // The scale that the banner stands at before it plays does not count; a stretched key counts by its area.
  EXPECT_EQ(range("letters"), std::pair(1.0f, 4.0f));
  // No clip scales this node, so both ends are 2 * 3.
  EXPECT_EQ(range("still"), std::pair(6.0f, 6.0f));
  EXPECT_EQ(animator.WorldScaleRange(card), std::pair(0.0f, 1.0f));
}

TEST_F(AnimatorTest, RefusesWhatIsMalformed) {
  EXPECT_THROW(animator.Play("Nothing"), ContentError);
  for (const char* body :
       {R"(<track node="nobody" x="0: 1"/>)", R"(<track x="1: 0, 0: 1"/>)", R"(<track x="0 1"/>)",
        R"(<track x="0: 1 Wobbly"/>)", R"(<clip name="A" next="B"/>)", R"(<clip name="A" loop="true"/>)"}) {
    EXPECT_THROW(Build(std::string("<Animator>") + body + "</Animator>"), ContentError) << body;
  }
}

}  // namespace
}  // namespace ink
