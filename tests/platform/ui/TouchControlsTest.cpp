/*
 * Checks the on-screen pad and button, whose state fingers, keys and direct calls all feed. Input
 * is given between frames and taken up by a step, after which the static `TouchControls` queries
 * are read.
 */
#include "platform/input/TouchControls.h"

#include "UiFixture.h"

namespace ink {
namespace {

class TouchControlsTest : public UiFixture {
 protected:
  static constexpr Vec2 kButton{400, 0};

  TouchControlsTest() {
    Show(R"(<TouchPad size="400" pos="-400 0" reach="50"><Node id="base"><Node id="knob"/></Node></TouchPad>
            <TouchButton button="ATK" keys="J" size="100" pos="400 0"/>)");
  }
};

TEST_F(TouchControlsTest, OneCanMoveAndStrikeTogetherByFingersOrKeysUntilTheControlsAreHidden) {
  const Action ways[] = {[&] {
                           Touch({-300, 100}, 1);
                           // The finger leaves the pad and goes far beyond the reach of 50, which
                           // still gives 1. The pull is measured from where the finger came down:
                           // from the pad's centre it would be (400, 100), or about 0.97 sideways.
                           Touch({0, 100}, 1);
                           Touch(kButton, 2);
                         },
                         [&] {
                           Input::SetKey(Key::D, true);
                           Input::SetKey(Key::J, true);
                           Step();
                         }};
  for (const Action& work : ways) {
    canvas->SetActive(true);
    work();
    EXPECT_NEAR(TouchControls::GetAxis("Horizontal"), 1, 1e-4f);
    EXPECT_TRUE(TouchControls::GetButtonDown("ATK"));
    Step();
    EXPECT_FALSE(TouchControls::GetButtonDown("ATK"));
    EXPECT_TRUE(TouchControls::GetButton("ATK"));

    // Nothing has been lifted, so hiding the canvas itself must release pad and button.
    canvas->SetActive(false);
    Step();
    EXPECT_EQ(TouchControls::Pad(), Vec2(0));
    EXPECT_FALSE(TouchControls::GetButton("ATK"));
  }
}

TEST_F(TouchControlsTest, PressesShorterThanAFrameAllCount) {
  const Action ways[] = {[] {
                           Input::Touch(0, Screen::CanvasToPixel(kButton));
                           Input::Lift(0);
                         },
                         [] {
                           Input::SetKey(Key::J, true);
                           Input::SetKey(Key::J, false);
                         },
                         [] { TouchControls::Press("ATK"); }};
  for (const Action& press : ways) {
    // Presses in two frames running must both count as new, though no frame without a press lies
    // between them.
    for (int frame = 0; frame < 2; ++frame) {
      press();
      Step();
      EXPECT_TRUE(TouchControls::GetButtonDown("ATK"));
    }
    Step();
    EXPECT_FALSE(TouchControls::GetButton("ATK"));
  }
}

TEST_F(TouchControlsTest, ASecondFingerOnAHeldButtonIsANewPress) {
  Touch(kButton, 1);
  Touch(kButton, 2);
  // The button was already held by the first finger, yet the second counts as a press, and either
  // finger keeps it held.
  EXPECT_TRUE(TouchControls::GetButtonDown("ATK"));
  Lift(1);
  EXPECT_TRUE(TouchControls::GetButton("ATK"));
}

TEST_F(TouchControlsTest, OneBackPressIsConsumedOnce) {
  Input::PressBack();
  Step();
  // The first caller takes the press, so one press cannot trigger two reactions.
  EXPECT_TRUE(Input::ConsumeBack());
  EXPECT_FALSE(Input::ConsumeBack());
}

}  // namespace
}  // namespace ink
