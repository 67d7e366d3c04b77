/*
 * Lists what a player could touch or read on the screen, and feeds the game touches, buttons, pad,
 * keys and text. Apart from ui, the commands go through Feed, which makes sure the game has
 * started, applies the input and plays one frame, so the next command sees the effect. Touches,
 * held buttons and the pad are not undone here: a touch needs a later lift, and a hold a later
 * release.
 */
#include <algorithm>

#include "drive/Command.h"
#include "drive/Controls.h"
#include "platform/base/Saturate.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/InputField.h"

namespace ink {
namespace {

/// Apart from the fingers that `touch` is likely to hold down meanwhile.
constexpr int kTapFinger = 1000;

Reply ToJson(const Rect& rect) {
  return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()),
          RoundToInt(rect.Height())};
}

std::string NextButton(Args& args) {
  constexpr std::string_view kButtons[] = {"ATK",      "KI",    "ZORV",   "ULTRA",
                                           "TELEPORT", "BLOCK", "CHARGE", "SCREEN_TAB"};
  std::string name = args.Next("BUTTON");
  if (std::ranges::count(kButtons, name) == 0) throw std::invalid_argument("no button is named " + name);
  return name;
}

Vec2 NextPoint(Args& args) {
  const float x = args.Next<float>("X");
  return {x, args.Next<float>("Y")};
}

/// Gives the running game some input, and plays the frame that takes it.
void Feed(Driver& driver, const Action& input) {
  driver.EnsureStarted();
  input();
  driver.Step();
}

}  // namespace

INK_DRIVE_COMMAND(ui) {
  driver.EnsureStarted();
  // Made an array up front, so that a screen without controls answers [] and not null.
  reply["controls"] = Reply::array();
  for (const ReachableControl& control : ReachableControls()) {
    reply["controls"].push_back({{"path", control.path},
                                 {"handler", control.handler},
                                 {"arg", control.arg},
                                 {"text", control.texts.empty() ? "" : control.texts.front()},
                                 {"rect", ToJson(control.rect)}});
  }
  reply["texts"] = Reply::array();
  for (const VisibleText& text : VisibleTexts()) {
    reply["texts"].push_back(
        {{"path", text.path}, {"text", text.text}, {"rect", ToJson(text.rect)}, {"fits", text.fits}});
  }
}

INK_DRIVE_COMMAND(tap) {
  const std::string name = args.Rest();
  if (name.empty()) throw std::invalid_argument("expected NAME");
  // The search runs inside Feed, once the first frame has been played, so that there is a screen
  // to search. Capturing by reference is fine because Feed calls this before it returns.
  Feed(driver, [&] {
    const std::vector<ReachableControl> controls = ReachableControls();
    const auto found =
        std::ranges::find_if(controls, [&](const auto& control) { return control.IsNamed(name); });
    if (found == controls.end()) throw std::runtime_error("no reachable control is named \"" + name + '"');
    reply["path"] = found->path;
    // Down and up are both given before the frame is played, so the whole tap belongs to one
    // frame.
    Input::Touch(kTapFinger, found->spot);
    Input::Lift(kTapFinger);
  });
}

INK_DRIVE_COMMAND(touch) {
  // Taken before the lambda below is built, since its capture reads X and Y from the same line.
  const int finger = args.Next<int>("FINGER");
  Feed(driver, [finger, pixel = NextPoint(args)] { Input::Touch(finger, pixel); });
}

INK_DRIVE_COMMAND(lift) {
  // The capture is evaluated before Feed is entered, so a bad argument is refused without starting
  // the game or playing a frame.
  Feed(driver, [finger = args.Next<int>("FINGER")] { Input::Lift(finger); });
}

INK_DRIVE_COMMAND(press) {
  Feed(driver, [button = NextButton(args)] { TouchControls::Press(button); });
}

INK_DRIVE_COMMAND(hold) {
  Feed(driver, [button = NextButton(args)] { TouchControls::SetButton(button, true); });
}

INK_DRIVE_COMMAND(release) {
  Feed(driver, [button = NextButton(args)] { TouchControls::SetButton(button, false); });
}

INK_DRIVE_COMMAND(pad) {
  Feed(driver, [deflection = NextPoint(args)] { TouchControls::SetPad(deflection); });
}

INK_DRIVE_COMMAND(back) { Feed(driver, Input::PressBack); }

INK_DRIVE_COMMAND(type) {
  Feed(driver, [text = args.Rest()] {
    // Throwing here leaves Feed before its Step, so a refused input plays no frame of its own.
    if (!InputField::Focused()) throw std::runtime_error("no field has the focus");
    Input::Type(text);
  });
}

INK_DRIVE_COMMAND(erase) {
  Feed(driver, [] {
    const InputField* field = InputField::Focused();
    if (!field) throw std::runtime_error("no field has the focus");
    for (size_t i = 0; i < field->GetText().size(); ++i) Input::TypeKey(Key::Backspace);
  });
}

}  // namespace ink
