/*
 * Turns a tap into a click and tints the button while it is pressed. Load stores the handler's
 * name; Click looks it up, then runs the shared event, OnClicked, the named handler and onClick in
 * that order. LateUpdate steps the feedback whose depth Draw reads.
 */
#include "platform/ui/Button.h"

#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.85f, 1};

struct ButtonEvents {
  Event<Button&> anyClicked;
};

}  // namespace

INK_COMPONENT(Button);

Event<Button&>& Button::AnyClicked() { return Global<ButtonEvents>().anyClicked; }

void Button::SetOnClick(const Object* owner, Action action) {
  onClick.Clear();
  onClick.Subscribe(owner, std::move(action));
}

void Button::Click() {
  if (!IsUsable()) return;
  // Looked up first: a listener may move the button to another parent.
  const NamedHandler handler = handler_.empty() ? nullptr : GetNode().FindHandler(handler_);
  AnyClicked().Raise(*this);
  OnClicked();
  if (handler) {
    // The handler gets a copy of arg, which stays as it is even if the handler changes this
    // button's arg.
    Guarded(handler_, [&] { handler(std::string(arg)); });
  } else if (!handler_.empty()) {
    Log::Error("Nothing handles \"{}\" for the button {}", handler_, GetNode().Path());
  }
  onClick.Raise();
}

void Button::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Read("arg", arg);
  reader.Read("sound", sound);
  reader.Read("pressedScale", feedback_.pressedScale);
  reader.Read("onClick", handler_);
  if (handler_.empty()) return;
  // The check is put off, so the attribute is kept for the error to point at.
  reader.Later([this, name = reader.Source().Find("onClick")] {
    if (!GetNode().FindHandler(handler_)) name->Fail("no component above this button has such a handler");
  });
}

void Button::Draw(Painter& painter) {
  // Depth 0 gives plain white, depth 1 the full pressed tint.
  painter.Tint(Lerp(Color::White(), kPressedTint, feedback_.Depth()));
  DrawAs(painter, Face());
}

void Button::OnPress(const Pointer&) { feedback_.Kick(); }

void Button::OnDisable() {
  Widget::OnDisable();
  feedback_.Reset(GetNode());
}

void Button::LateUpdate() { feedback_.Step(GetNode(), IsPressed()); }

}  // namespace ink
