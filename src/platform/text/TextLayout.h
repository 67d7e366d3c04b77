#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/text/TextStyle.h"

namespace ink {

/// One character of a text, measured and placed.
struct Letter {
  char32_t character = 0;
  FontWeight weight = FontWeight::ExtraBold;
  /// Set inside a colour tag.
  std::optional<Color> color;
  /// Its font size and advance before shrinking.
  float size = 0;
  float advance = 0;
  /// Where its baseline starts, after shrinking.
  Vec2 pen{0};
};

/// Breaks a text into lines, shrinks it until it fits its box, and places its letters. It keeps its
/// storage, so laying out a text no longer than the last allocates nothing.
class TextLayout {
 public:
  /// How far italics lean: sideways distance over height.
  static constexpr float kSlant = 0.2f;
  /// The height of a capital, in font sizes.
  static constexpr float kCapHeight = 0.73f;

  TextLayout();

  /// A side of `box` that has no length sets no limit. Does nothing when all is as at the last call.
  void Arrange(std::string_view text, const TextStyle& style, const Rect& box);

  std::span<const Letter> Letters() const { return letters_; }
  /// What the letters' sizes are multiplied by: 1 unless the text had to shrink.
  float Shrinkage() const { return scale_; }
  /// In font sizes.
  float Outline() const;
  bool Fits() const { return fits_; }
  Rect Bounds() const { return bounds_; }

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// Both before shrinking; `size` is that of its largest letter.
    float width = 0;
    float size = 0;
  };

  void Measure();
  bool TryScale(float scale, bool splitWords);
  size_t LineEnd(size_t begin, float room, bool splitWords) const;
  Line MakeLine(size_t begin, size_t end) const;
  float Margin() const;
  float BaselineDrop(size_t line) const;
  Vec2 FullSize() const;
  void Place();

  std::string text_;
  TextStyle style_;
  Rect box_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float scale_ = 1;
  bool fits_ = true;
  Rect bounds_;
};

}  // namespace ink
