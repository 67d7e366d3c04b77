#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace ink {

class Template;
class TemplateReader;
class Texture;

/// The margins of a nine-slice sprite that do not stretch, in design units.
struct SliceBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// Where an image lies on a texture, for as long as `SpritePages` keeps it there.
struct SpritePlace {
  const Texture* texture = nullptr;
  Rect uv;  ///< `min` is the top left corner.
  std::int64_t lastUsedFrame = 0;
};

/// One baked copy of a sprite.
struct SpriteImage {
  std::filesystem::path file;  ///< The whole of it, or its first band.
  int width = 0;               ///< Of the file, in pixels.
  int height = 0;
  float margin = 0;         ///< Pixels on each side that are there only for filtering.
  Rect covered;             ///< The part of the sprite that has pixels, from 0 to 1, y up.
  float pixelsPerUnit = 1;  ///< Pixels to a design unit.
  /// The parts of `covered` that are worth drawing, as triangles with corners from 0 to 1 over it, y up;
  /// empty if the whole of it is. Neighbouring triangles share their corners, so no seam can open.
  std::vector<Vec2> cellCorners;
  std::vector<int> cellTriangles;
  /// Whether the middle of a nine-slice is opaque, as far as filtering reaches around it.
  bool isSolidMiddle = false;
  /// How many rows of pixels, from its foot, are opaque across the whole of its width, seams included, in a
  /// copy that reaches the foot and both sides of the sprite.
  int opaqueRows = 0;
  /// A large copy is stored in bands of `bandRows` rows, top first, so that they can be read at once; the
  /// first is `file`. Empty when `file` holds the whole of it.
  std::vector<std::filesystem::path> bands;
  int bandRows = 0;
  mutable SpritePlace plain, greyed;
};

/// A named picture. `assets/art/icons/coin.svg` is the sprite "icons/coin". Sprites live as long as
/// the engine, so keep a plain pointer to one, not a copy. Looking one up reads no pixels.
struct Sprite {
  std::string name;
  Vec2 size{0, 0};         ///< Native size in design units.
  Vec2 pivot{0.5f, 0.5f};  ///< From 0 to 1, y up.
  SliceBorder border;
  std::vector<SpriteImage> images;  ///< Sharpest first; the smaller ones keep a shrunken sprite smooth.

  bool IsSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
  /// The band, as shares of its height from its foot (x the lowest, y the highest), that every copy shows
  /// opaque across the whole of its width, as far as filtering reaches: what a strip of it hides of what lies
  /// behind. Empty (x not below y) if there is none.
  Vec2 OpaqueBand() const;
  /// The rectangle of the given size that has the pivot at the origin.
  Rect RectAroundPivot(Vec2 drawnSize) const { return {-pivot * drawnSize, (1.0f - pivot) * drawnSize}; }
};

/// Fills `image`'s cells from the runs of non-empty cells along each row of a grid over it, from the top:
/// the row, the first cell and the cell after the last. False if a run lies outside the grid.
bool SetCells(SpriteImage& image, int columns, int rows, std::span<const std::array<int, 3>> runs);
/// Fills `image`'s cells from a convex polygon around all that it holds, with corners from 0 to 1 over it,
/// y up, as a fan about its middle. False if it is not a polygon within the image.
bool SetOutline(SpriteImage& image, std::span<const Vec2> corners);

namespace Sprites {

/// The sprite "<atlas>/<name>", or null if there is none.
const Sprite* Find(std::string_view name);
/// As `Find`, but a wrong name throws `ContentError`.
const Sprite& Get(std::string_view name);
/// A loose PNG as a sprite of one design unit a pixel, or null if the file is missing or no PNG.
const Sprite* FromFile(const std::filesystem::path& file);
/// Sets `sprite` from a template's attribute, if it is there. A wrong name is an error of that template.
void Read(TemplateReader& reader, const char* attribute, const Sprite*& sprite);

/// Uploads the large pictures of a folder now, so that their first use does not stall a frame. Small ones
/// load fast enough when they are drawn. They stay until `ReleaseShared`. Does nothing without a window.
void Preload(std::string_view atlas);

/// Packs and uploads every copy of the sprite now, so that its first use, at whatever size, does not stall
/// a frame. They stay until `ReleaseShared`, however long they go unused. Does nothing without a window.
void Preload(const Sprite& sprite);

/// Preloads every sprite that the template names, and those of the templates that it names, which it loads.
void PreloadUsedBy(const Template& source);

/// Empties the pages that small pictures share, which fill again with what is drawn next, and frees the large
/// pictures, preloaded or not: for a change of scene under a cover, so that the new one has the room.
void ReleaseShared();

}  // namespace Sprites
}  // namespace ink
