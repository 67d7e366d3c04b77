/*
 * Plays a given number of random actions: taps, drags, back presses and pauses, each followed by a
 * short random gap. Every choice draws from one generator seeded from the engine's options, and
 * every frame goes through PlayFrame.
 */
#include "drive/Command.h"
#include "drive/Controls.h"
#include "platform/base/Global.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace ink {
namespace {

constexpr int kFinger = 1001;
constexpr int kLongestTapFrames = 4;
constexpr int kLongestDragFrames = 20;
constexpr int kLongestGapFrames = 15;
constexpr int kLongestWaitFrames = 90;

/// A stream of its own, so that the monkey's choices take nothing from the game's chance.
struct MonkeyChance {
  Rng rng{Engine::Current().Options().seed};
};

/// A player with no plan. Most taps go to real controls, because taps at random would seldom hit one.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), rng_(Global<MonkeyChance>().rng) {}

  void Act() {
    // Range leaves out its upper end, so this is 0 to 99: 55% taps on a control, 10% taps
    // anywhere, 15% drags, 8% back and 12% waits.
    const int percent = rng_.Range(0, 100);
    if (percent < 55) {
      Tap(SomeControl());
    } else if (percent < 65) {
      Tap(Anywhere());
    } else if (percent < 80) {
      Drag();
    } else if (percent < 88) {
      Input::PressBack();
    } else {
      PlayUpTo(kLongestWaitFrames);
    }
    PlayUpTo(kLongestGapFrames);
  }

 private:
  // Braces evaluate from left to right, so x takes the first draw and y the second.
  Vec2 Anywhere() { return Screen::PixelSize() * Vec2{rng_.Value(), rng_.Value()}; }

  Vec2 SomeControl() {
    const std::vector<ReachableControl> controls = ReachableControls();
    if (controls.empty()) return Anywhere();
    return controls[static_cast<size_t>(rng_.Range(0, static_cast<int>(controls.size())))].spot;
  }

  void Tap(Vec2 pixel) {
    Input::Touch(kFinger, pixel);
    PlayUpTo(kLongestTapFrames);
    Input::Lift(kFinger);
  }

  void Drag() {
    const Vec2 from = SomeControl();
    const Vec2 to = Anywhere();
    // At least 1, as the loop divides by it. With 4, the finger is placed at 0, 1/4, 1/2, 3/4 and
    // 1 of the way, over five frames.
    const int frames = rng_.Range(1, kLongestDragFrames + 1);
    for (int frame = 0; frame <= frames; ++frame) {
      Input::Touch(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      PlayFrame();
    }
    Input::Lift(kFinger);
  }

  void PlayUpTo(int frames) {
    for (int left = rng_.Range(1, frames + 1); left > 0; --left) PlayFrame();
  }

  void PlayFrame() {
    driver_.Step();
    // Withdraws a request to end that the frame may have made, so that it does not linger for
    // QuitRequested.
    Engine::Current().CancelQuit();
  }

  Driver& driver_;
  Rng& rng_;
};

}  // namespace

INK_DRIVE_COMMAND(monkey) {
  const int actions = args.Next<int>("N");
  driver.EnsureStarted();
  Monkey monkey(driver);
  for (int i = 0; i < actions; ++i) monkey.Act();
}

}  // namespace ink
