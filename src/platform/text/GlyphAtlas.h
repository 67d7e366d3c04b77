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

 private:
  /// A letter on the first page, which is kept so that it can move to a taller one without being drawn again.
  struct Kept {
    std::uint64_t key;
    int pixelSize;
    GlyphPicture picture;
    Vec2 corner;
  };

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
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::int64_t lastFrame_ = 0;
};

}  // namespace ink
