#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/TextStyle.h"

namespace ink {

/// Where a letter lies in the atlas.
struct AtlasGlyph {
  /// Null for a blank.
  const Texture* page = nullptr;
  Rect uv;
  /// Around the pen, in font sizes, y up.
  Rect box;
};

/// The letters drawn so far, packed onto shared pages so that texts batch. Each is kept at a few sizes
/// only, and drawn from one a little larger than it appears, so that it stays smooth while it is scaled.
class GlyphAtlas {
 public:
  /// `pixelSize` is the font size on the screen; `outline` is in font sizes.
  const AtlasGlyph& Get(char32_t character, FontWeight weight, float pixelSize, float outline);
  /// Draws the letter ahead, at each size kept for `leastPixelSize` to `mostPixelSize`, and holds it off the
  /// pages until `Get` first asks for it, so that it takes the place there that it would have taken anyway.
  /// Room is made for it on the first page at the start of a frame, as for the letters already on it.
  void Prepare(char32_t character, FontWeight weight, float leastPixelSize, float mostPixelSize,
               float outline);
  /// Lets go of the letters drawn ahead that were never asked for.
  void ForgetPrepared() { prepared_.clear(); }

 private:
  /// A letter on the first page, which is kept so that it can move to a taller one without being drawn again.
  struct Kept {
    std::uint64_t key;
    int pixelSize;
    GlyphPicture picture;
    Vec2 corner;
  };

  /// A letter drawn ahead, kept as its coverage alone, since its pixels are white.
  struct Prepared {
    std::uint64_t key;
    int width;
    int height;
    Vec2 offset;
    std::vector<std::uint8_t> coverage;
  };

  /// The letter's picture, from those drawn ahead if it is among them.
  GlyphPicture Draw(std::uint64_t key, char32_t character, FontWeight weight, int pixelSize, int stroke);
  /// Whether the letters drawn ahead would all find room on the last page as it stands.
  bool HasRoomForPrepared() const;
  /// The top left corner of room for a picture of this size on the last page, which may be a new one.
  Vec2 Room(int width, int height);
  static AtlasGlyph Placed(const GlyphPicture& picture, int pixelSize, const Texture& page, Vec2 corner);
  void Grow();
  void ForgetIfOvergrown();
  void Forget();

  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  /// Forgotten within a frame, and kept to its end for what has been drawn from them.
  std::vector<std::unique_ptr<Texture>> retired_;
  std::vector<Kept> firstPage_;
  std::vector<Prepared> prepared_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::int64_t lastFrame_ = 0;
};

}  // namespace ink
