/*
 * Feeds SDL events to the translator as if from one window and checks the pointers, touches and
 * back presses that Input reports after a step.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

class SdlInputTest : public EngineFixture {
 protected:
  /// A window on a display with two pixels to each of its points.
  void Send(const SDL_Event& event) {
    input.Translate(event, {{640, 360}, {{0, 0}, {640, 360}}, {1280, 720}});
  }

  SdlInput input;
};

TEST_F(SdlInputTest, TheMouseAndAFingerEachCountOnceInPixels) {
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  // SDL also sends a mouse event for a touch, marked by this id. Counting it would make two
  // pointers of one finger.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.25f, .y = 0.5f}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 90}});
  Step();
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  // A finger comes as a fraction of the window, 0.25 * 1280 = 320, and the mouse in points, 160 *
  // 2 = 320.
  EXPECT_EQ(Input::PointerEvents()[0].pixel, Vec2(320, 360));
  EXPECT_EQ(Input::PointerEvents()[1].pixel, Vec2(320, 180));

  // Losing the focus lets go of the finger at once, without a step.
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, HoldingEscapeGoesBackOnce) {
  for (const Uint8 repeat : {0, 1}) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    Step();
    EXPECT_EQ(Input::BackPressed(), repeat == 0);
  }
}

}  // namespace
}  // namespace ink
