#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace ink {

class Text;

/// One line of text that the player types. A tap gives it the focus; Enter or a touch elsewhere ends the
/// edit. It shows its value in the `Text` "text" below it, and the node "placeholder", if any, while empty.
/// Attributes: `characterLimit`, and those of `Widget`.
class InputField : public Widget {
 public:
  /// In characters, not bytes; 0 for none.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  /// The field being typed into, if any.
  static InputField* Focused();

  const std::string& GetText() const { return value_; }
  /// Drops control characters and whatever exceeds the limit.
  void SetText(std::string_view text);

  void Focus();
  void EndEdit();

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  void OnTap() override { Focus(); }
  void OnDisable() override;
  void Update() override;
  void EraseLast();
  void Show();

  std::string value_;
  float caretAge_ = 0;
  Handle<Text> text_;
  Handle<Node> placeholder_;
};

}  // namespace ink
