#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "platform/text/TextStyle.h"

namespace ink {

/// A letter's pixels, white, trimmed to where there is ink.
struct GlyphPicture {
  Bitmap bitmap;
  /// Of the bitmap's top left corner from the pen, in pixels, y up.
  Vec2 offset{0};
};

/// One weight of the game's typeface. Its measures are in font sizes and unhinted, so a text is laid out
/// alike at every resolution. A character that it lacks is measured and drawn as a question mark.
class Font {
 public:
  /// Throws `ContentError` when the typeface is not installed.
  static Font& Of(FontWeight weight);

  explicit Font(FontWeight weight);
  ~Font();

  /// Names the first character of `text` that cannot be drawn, as a complaint about content.
  std::optional<std::string> FindMissing(std::string_view text) const;

  float Advance(char32_t character);
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);

  /// The letter at `pixelSize`, grown all round by `outline` pixels.
  GlyphPicture Rasterize(char32_t character, int pixelSize, int outline);

 private:
  class Face;

  bool Has(char32_t character) const;
  char32_t Shown(char32_t character) const;

  std::unique_ptr<Face> measuring_;
  std::unique_ptr<Face> drawing_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace ink
