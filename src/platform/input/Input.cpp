/*
 * Collects pointer events, text and key states as they are fed, and hands them to readers one
 * frame at a time. Feeding calls append to the queued events or set a key's latch; BeginFrame
 * makes the queue current and advances the latches. The list of fingers and the typing flag are
 * not queued: TouchCount, IsTouching and IsTyping follow a change at once.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/base/Global.h"
#include "platform/input/ButtonLatch.h"
#include "platform/input/TouchControls.h"

namespace ink {
namespace {

struct InputEvents {
  std::vector<PointerEvent> pointer;
  std::vector<TextEvent> text;
};

struct Finger {
  int id = 0;
  Vec2 pixel{0};
};

struct InputState {
  InputEvents queued;
  InputEvents current;
  std::vector<Finger> fingers;
  std::map<Key, ButtonLatch> keys;
  bool backConsumed = false;
  bool typing = false;
};

InputState& State() { return Global<InputState>(); }

}  // namespace

// Asking for a key that was never fed creates its latch, which reads as not pressed.
bool Input::KeyDown(Key key) { return State().keys[key].Down(); }
bool Input::KeyHeld(Key key) { return State().keys[key].Held(); }
bool Input::KeyUp(Key key) { return State().keys[key].Up(); }

bool Input::BackPressed() { return KeyDown(Key::Escape) && !State().backConsumed; }

// The first caller swaps false for true and gets true; a second one in the same frame finds true
// and gets false.
bool Input::ConsumeBack() { return KeyDown(Key::Escape) && !std::exchange(State().backConsumed, true); }

int Input::TouchCount() { return static_cast<int>(State().fingers.size()); }
std::span<const PointerEvent> Input::PointerEvents() { return State().current.pointer; }
std::span<const TextEvent> Input::TextEvents() { return State().current.text; }

void Input::SetTyping(bool typing) { State().typing = typing; }
bool Input::IsTyping() { return State().typing; }

void Input::Touch(int finger, Vec2 pixel) {
  InputState& state = State();
  // Nothing erased means that the finger was not down, so this is a landing and not a drag.
  const bool landed =
      std::erase_if(state.fingers, [=](const Finger& down) { return down.id == finger; }) == 0;
  state.fingers.push_back({finger, pixel});
  state.queued.pointer.push_back(
      {landed ? PointerEvent::Kind::Down : PointerEvent::Kind::Move, finger, pixel});
}

void Input::Lift(int finger) {
  InputState& state = State();
  const auto lifted = std::ranges::find(state.fingers, finger, &Finger::id);
  // A finger that ReleaseAll has cancelled is no longer listed, so its late lift adds no Up after
  // the Cancel.
  if (lifted == state.fingers.end()) return;
  state.queued.pointer.push_back({PointerEvent::Kind::Up, finger, lifted->pixel});
  state.fingers.erase(lifted);
}

bool Input::IsTouching(int finger) { return std::ranges::count(State().fingers, finger, &Finger::id) > 0; }

void Input::TurnWheel(Vec2 pixel, float notches) {
  State().queued.pointer.push_back({PointerEvent::Kind::Wheel, kMouseFinger, pixel, notches});
}

void Input::SetKey(Key key, bool pressed) { State().keys[key].Set(pressed); }

void Input::PressBack() {
  // The latch remembers the press although the release follows at once, so Escape still reads as
  // down for one frame.
  SetKey(Key::Escape, true);
  SetKey(Key::Escape, false);
}

void Input::Type(std::string_view text) { State().queued.text.push_back({std::string(text), std::nullopt}); }
void Input::TypeKey(Key key) { State().queued.text.push_back({{}, key}); }

void Input::ReleaseAll() {
  InputState& state = State();
  for (const auto& [finger, pixel] : std::exchange(state.fingers, {})) {
    state.queued.pointer.push_back({PointerEvent::Kind::Cancel, finger, pixel});
  }
  // A press made since the last frame stays pending in its latch and still shows for one frame.
  for (auto& [key, latch] : state.keys) latch.Set(false);
  TouchControls::ReleaseAll();
}

void Input::BeginFrame() {
  InputState& state = State();
  // Swapped, so that both queues keep their memory and a dragging thumb allocates nothing.
  std::swap(state.current, state.queued);
  // After the swap this holds the previous frame's events. Spans handed out during that frame must
  // not be kept beyond this point.
  state.queued.pointer.clear();
  state.queued.text.clear();
  state.backConsumed = false;
  for (auto& [key, latch] : state.keys) latch.Advance();
}

}  // namespace ink
