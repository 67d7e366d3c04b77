/*
 * Turns a finger's pull from the base, or the direction keys, into a vector for TouchControls,
 * each as its own source. OnPress may first move the base to the finger, and OnDrag then places
 * the knob and reports the pull. Once the finger is up, LateUpdate eases the base home and the
 * knob to the pad's current reading, so the keys move the knob too.
 */
#include "platform/ui/TouchPad.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// Per second: how fast the knob follows the keys, and the base goes home.
constexpr float kFollowRate = 30;

float Pull(Key letter, Key arrow) { return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0; }

}  // namespace

INK_COMPONENT(TouchPad);

void TouchPad::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Read("reach", reach);
  reader.Read("deadZone", deadZone);
  reader.Read("floating", floating);
  if (reach <= 0) reader.Fail("\"reach\" must be above 0");
  reader.Bind("base", base_);
  reader.Bind("base/knob", knob_);
  home_ = base_->Position();
}

void TouchPad::OnPress(const Pointer& pointer) {
  const bool beside = glm::length(FromBase(pointer)) > std::max(reach, base_->Size().x / 2);
  // Moved before OnDrag, which measures the pull from where the base now stands.
  if (floating && beside) base_->SetWorldPosition(pointer.position);
  OnDrag(pointer);
}

void TouchPad::OnDrag(const Pointer& pointer) {
  const Vec2 pull = FromBase(pointer) / reach;
  const float length = glm::length(pull);
  // Shortens only a pull longer than 1: with a reach of 70, a finger 140 to the right gives a pull
  // of 2, a deflection of 1 and a knob at 70.
  const Vec2 deflection = pull / std::max(length, 1.0f);
  knob_->SetPosition(deflection * reach);
  // Inside the dead zone the knob still follows the thumb though the pad reads zero. At the
  // defaults that zone is 0.15 * 70, or 10.5 units.
  TouchControls::SetPad(length < deadZone ? Vec2(0) : deflection, TouchControls::Source::Finger);
}

void TouchPad::OnLetGo() { TouchControls::SetPad(Vec2(0), TouchControls::Source::Finger); }

void TouchPad::OnEnable() {
  TouchControls::OnSample().Subscribe(this, [this] { SampleKeys(); });
}

void TouchPad::OnDisable() {
  Widget::OnDisable();
  TouchControls::OnSample().Unsubscribe(this);
  TouchControls::SetPad(Vec2(0), TouchControls::Source::Keyboard);
}

void TouchPad::LateUpdate() {
  if (IsPressed()) return;
  // The exponential keeps the easing independent of the frame rate. A frame of 1/60 s covers 1 -
  // e^-0.5, about 0.39, of the way left.
  const float share = 1 - std::exp(-kFollowRate * Time::UnscaledDelta());
  base_->SetPosition(Lerp(base_->Position(), home_, share));
  knob_->SetPosition(Lerp(knob_->Position(), TouchControls::Pad() * reach, share));
}

void TouchPad::SampleKeys() const {
  const Vec2 pull(Pull(Key::D, Key::Right) - Pull(Key::A, Key::Left),
                  Pull(Key::W, Key::Up) - Pull(Key::S, Key::Down));
  const bool listens = !Input::IsTyping() && IsUsable();
  // Normalized so that a diagonal is no stronger than one key: right and up together give about
  // (0.71, 0.71).
  TouchControls::SetPad(listens ? Normalized(pull) : Vec2(0), TouchControls::Source::Keyboard);
}

Vec2 TouchPad::FromBase(const Pointer& pointer) const {
  return base_->WorldTransform().Inverse().Apply(pointer.position) - base_->LocalRect().Center();
}

}  // namespace ink
