#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"
#include "platform/text/Casing.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextStyle.h"

namespace ink {

class TextLayout;

/// Outlined type, in the UI or in the world. It wraps and shrinks to stay inside its node's rectangle; a
/// side of zero length sets no limit. It shows either a literal or a localization key, and a keyed text
/// follows the language by itself. `<color=#ffc83d>`, `<size=30>` and `<b>` mark up stretches of it.
///
///     <Text id="txtTitle" key="Other.Talents" casing="upper" fontSize="40" size="400 56" italic="true"/>
///
/// Attributes: `text` or `key`, `casing`, the fields below and those of `TextStyle`. Any field may be
/// changed at any time.
class Text : public Drawable {
 public:
  TextStyle style;
  /// The letters' colour. Its alpha also fades outline and shadow.
  Color color{1, 0.957f, 0.878f, 1};
  /// When set, the letters shade from `color` at the top of each line to this at the bottom.
  std::optional<Color> gradient;
  Color outlineColor{0.071f, 0.063f, 0.110f, 1};
  /// How far the shadow lies from the letters; zero for none.
  Vec2 shadow{0, 0};
  Color shadowColor{0.071f, 0.063f, 0.110f, 1};

  Text();
  ~Text() override;

  /// What is shown, tags included.
  const std::string& GetText() const;
  /// What is shown, without its tags.
  std::string PlainText() const;

  /// Shows a literal and forgets any key.
  void SetText(std::string_view text);
  /// Cheap enough for every frame: it allocates nothing.
  void SetNumber(std::int64_t number);
  /// Shows the text of `key`, with its placeholders filled, in whatever language is current.
  template <typename... Arguments>
  void SetKey(std::string_view key, const Arguments&... arguments) {
    SetKeyWith(key, {TextArgument(arguments)...});
  }
  void SetKeyWith(std::string_view key, std::vector<TextArgument> arguments);

  /// Whether all of it lies inside the node's rectangle, after wrapping and shrinking.
  bool Fits() const;
  /// The font size after shrinking.
  float ShownFontSize() const;
  /// The box around the letters, in the node's space.
  Rect Bounds() const;
  /// The room it takes at full size, wrapped at `width` unless that is zero.
  Vec2 PreferredSize(float width = 0) const;
  /// Draws its letters ahead, at every size that they show at while a unit covers from `leastPixels` to
  /// `mostPixels` pixels, so that the frame that first shows them need not: as for a banner that zooms in.
  void Prepare(float leastPixels, float mostPixels) const;
  /// Lets go of the letters drawn ahead that were never shown.
  static void ForgetPrepared();

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  void Compose() const;
  const TextLayout& Layout() const;

  /// The literal, or the key.
  std::string source_;
  bool isKeyed_ = false;
  std::vector<TextArgument> arguments_;
  Casing casing_ = Casing::None;
  mutable std::string shown_;
  /// The language in which `shown_` was composed.
  mutable std::string_view language_;
  std::unique_ptr<TextLayout> layout_;
};

}  // namespace ink
