/*
 * Merges what several sources do to one pad and a set of named buttons into a single state per
 * frame. SetPad and SetButton store each source's part separately. BeginFrame raises the sample
 * event, then advances the button latches and sums the pad, and the getters read that result until
 * the next frame.
 */
#include "platform/input/TouchControls.h"

#include <fmt/format.h>

#include <array>
#include <bitset>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/base/Global.h"
#include "platform/input/ButtonLatch.h"

namespace ink {
namespace {

// Source values index arrays of this size, so it has to grow with that enumeration.
constexpr size_t kSourceCount = 3;

struct NamedButton {
  std::bitset<kSourceCount> holders;
  ButtonLatch latch;
};

struct ControlsState {
  std::map<std::string, NamedButton, std::less<>> buttons;
  std::array<Vec2, kSourceCount> deflections{};
  Vec2 pad{};
  Event<> onSample;
};

ControlsState& Controls() { return Global<ControlsState>(); }

NamedButton& ButtonNamed(std::string_view name) {
  auto& buttons = Controls().buttons;
  const auto found = buttons.find(name);
  // The map can be searched by string_view, so a string is built only when a name is first used.
  return found != buttons.end() ? found->second : buttons[std::string(name)];
}

}  // namespace

float TouchControls::GetAxis(std::string_view axis) {
  if (axis == "Horizontal") return Pad().x;
  if (axis == "Vertical") return Pad().y;
  throw std::invalid_argument(fmt::format("unknown axis \"{}\"", axis));
}

Vec2 TouchControls::Pad() { return Controls().pad; }
bool TouchControls::GetButtonDown(std::string_view button) { return ButtonNamed(button).latch.Down(); }
bool TouchControls::GetButton(std::string_view button) { return ButtonNamed(button).latch.Held(); }
bool TouchControls::GetButtonUp(std::string_view button) { return ButtonNamed(button).latch.Up(); }

void TouchControls::SetPad(Vec2 deflection, Source source) {
  Controls().deflections[static_cast<size_t>(source)] = deflection;
}

void TouchControls::SetButton(std::string_view button, bool held, Source source) {
  NamedButton& named = ButtonNamed(button);
  named.holders.set(static_cast<size_t>(source), held);
  // The button stays held while any source holds it: if finger and keyboard both press and the
  // finger lets go, no release is recorded.
  named.latch.Set(named.holders.any());
}

void TouchControls::Press(std::string_view button) {
  // Letting go first ends a hold that the script may already have, so that the next call can count
  // as a new press.
  SetButton(button, false);
  SetButton(button, true);
  SetButton(button, false);
}

void TouchControls::ReleaseAll() {
  ControlsState& state = Controls();
  state.deflections = {};
  for (auto& [name, button] : state.buttons) {
    button.holders.reset();
    button.latch.Set(false);
  }
}

Event<>& TouchControls::OnSample() { return Controls().onSample; }

void TouchControls::BeginFrame() {
  ControlsState& state = Controls();
  // Handlers may feed controls here, so this has to come before the latches and the pad are read.
  state.onSample.Raise();
  for (auto& [name, button] : state.buttons) button.latch.Advance();

  Vec2 sum{};
  for (const Vec2 deflection : state.deflections) sum += deflection;
  // Right and up together sum to (1, 1), which is shortened to about (0.71, 0.71). Shorter sums
  // keep their length, so a slight tilt stays slight.
  state.pad = glm::length(sum) > 1 ? glm::normalize(sum) : sum;
}

}  // namespace ink
