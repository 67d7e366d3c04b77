/*
 * Edits a line of text at its end, with one field at a time holding the shared focus. While
 * focused, Update turns key events into calls of SetText and EraseLast; SetText cleans, stores and
 * shows the value before it tells listeners. Enter, a press outside, or the field becoming
 * unusable or disabled leads to EndEdit.
 */
#include "platform/ui/InputField.h"

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/Utf8.h"

namespace ink {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr float kCaretGap = 3;
constexpr char32_t kDelete = 0x7f;

struct FieldFocus {
  Handle<InputField> field;
};

Handle<InputField>& FocusedField() { return Global<FieldFocus>().field; }

// The limit counts kept characters, not bytes or dropped control characters: "a", a tab and "bcd"
// with limit 3 give "abc". Zero or less means no limit.
std::string Cleaned(std::string_view text, int limit) {
  std::string kept;
  for (int count = 0; !text.empty() && (limit <= 0 || count < limit);) {
    const char32_t character = Utf8::Pop(text);
    if (character < U' ' || character == kDelete) continue;
    Utf8::Append(kept, character);
    ++count;
  }
  return kept;
}

}  // namespace

INK_COMPONENT(InputField);

InputField* InputField::Focused() { return FocusedField(); }

void InputField::SetText(std::string_view text) {
  std::string cleaned = Cleaned(text, characterLimit);
  // Typing past the limit ends here, as the cleaned text equals the old one.
  if (cleaned == value_) return;
  value_ = std::move(cleaned);
  caretAge_ = 0;
  Show();
  onValueChanged.Raise(value_);
}

void InputField::Focus() {
  if (Focused() == this || !IsUsable()) return;
  // EndEdit ignores a field without focus, so the old one must end before the handle moves, and
  // before typing is turned on again.
  if (Focused()) Focused()->EndEdit();
  FocusedField() = this;
  caretAge_ = 0;
  Input::SetTyping(true);
  Show();
}

void InputField::EndEdit() {
  if (Focused() != this) return;
  // Focus is given up before listeners run, so one of them may focus another field.
  FocusedField() = nullptr;
  Input::SetTyping(false);
  Show();
  onEndEdit.Raise(value_);
}

void InputField::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Read("characterLimit", characterLimit);
  reader.Bind("text", text_);
  reader.BindOptional("placeholder", placeholder_);
  text_->style.richText = false;
  text_->style.wrap = false;
  Show();
}

void InputField::Draw(Painter& painter) {
  Image::Draw(painter);
  // The caret shows in the first half of each period; a reset age makes it visible at once.
  if (Focused() != this || std::fmod(caretAge_, kBlinkSeconds) > kBlinkSeconds / 2) return;

  const Node& label = text_->GetNode();
  const Rect room = label.LocalRect();
  const float emptyAt = Lerp(room.min.x, room.max.x, static_cast<float>(text_->style.align) / 2);
  const Vec2 middle(value_.empty() ? emptyAt : text_->Bounds().max.x + kCaretGap, room.Center().y);
  const Vec2 half(0, text_->style.fontSize / 2);
  // The caret is worked out in the label's space and mapped into this field's.
  painter.Transform(GetNode().WorldTransform().Inverse() * label.WorldTransform());
  painter.Line(middle - half, middle + half, kCaretWidth, text_->color);
}

void InputField::OnDisable() {
  Widget::OnDisable();
  EndEdit();
}

void InputField::Update() {
  if (Focused() != this) return;
  caretAge_ += Time::UnscaledDelta();
  for (const TextEvent& event : Input::TextEvents()) {
    if (event.key == Key::Enter) return EndEdit();
    if (event.key == Key::Backspace) EraseLast();
    if (!event.key) SetText(value_ + event.text);
  }
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.kind == PointerEvent::Kind::Down && !Contains(Screen::PixelToCanvas(event.pixel))) EndEdit();
  }
  if (!IsUsable()) EndEdit();
}

void InputField::EraseLast() {
  size_t lastStart = 0;
  // Whole characters are stepped over: "aé" takes three bytes, the last start is 1, and "a"
  // remains. An empty value stays empty.
  for (std::string_view rest = value_; !rest.empty(); Utf8::Pop(rest))
    lastStart = value_.size() - rest.size();
  SetText(std::string_view(value_).substr(0, lastStart));
}

void InputField::Show() {
  if (text_) text_->SetText(value_);
  if (placeholder_) placeholder_->SetActive(value_.empty() && Focused() != this);
}

}  // namespace ink
