#include <array>

#include "platform/base/Global.h"
#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"
#include "platform/render/SpritePages.h"

namespace ink {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};
/// A copy may be magnified this little before the next sharper one is taken.
constexpr float kSharpEnough = 0.95f;
/// The sharpest copy of the disc that a soft ellipse, such as a shadow, is drawn from.
constexpr float kSoftDiscPixelsPerUnit = 1;
constexpr int kMostTiles = 4096;
/// The share of the picture that the opaque middle of a nine-slice must hide for it to leave out what lies
/// behind: cards in a list are smaller.
constexpr float kLeastSolidMiddle = 1.0f / 4;

/// An image as it lies on a page in this frame.
struct PlacedImage {
  const Texture* texture;
  Rect uv;
  Rect covered;
  const SpriteImage* image;
};

PlacedImage Place(const Painter& painter, const SpriteImage& image) {
  const SpritePlace& place = Global<SpritePages>().Place(image, painter.IsGreyed());
  return {place.texture, place.uv, image.covered, &image};
}

/// The smallest copy that is sharp when a design unit is drawn `stretch` units large, of those from
/// `sharpest` on.
PlacedImage ImageFor(const Painter& painter, const Sprite& sprite, Vec2 stretch, size_t sharpest = 0) {
  const Vec2 pixels =
      glm::abs(stretch) * Vec2(glm::length(painter.ToPixels().x), glm::length(painter.ToPixels().y));
  const float wanted = std::max(pixels.x, pixels.y) * kSharpEnough;
  size_t index = std::min(sharpest, sprite.images.size() - 1);
  while (index + 1 < sprite.images.size() && sprite.images[index + 1].pixelsPerUnit >= wanted) ++index;
  return Place(painter, sprite.images[index]);
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }
Vec2 FractionOf(const Rect& rect, Vec2 point) { return (point - rect.min) / rect.Size(); }

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Carry(const Rect& part, const Rect& from, const Rect& to) {
  return {PointIn(to, FractionOf(from, part.min)), PointIn(to, FractionOf(from, part.max))};
}

/// `point` runs from 0 to 1 over the sprite, y up.
Vec2 UvAt(const PlacedImage& image, Vec2 point) {
  const Vec2 fraction = glm::clamp(FractionOf(image.covered, point), 0.0f, 1.0f);
  return PointIn(image.uv, {fraction.x, 1 - fraction.y});
}

/// Stretches the part `source` of a sprite over `target`.
void DrawPiece(Painter& painter, const PlacedImage& image, const Rect& source, const Rect& target,
               Color color) {
  const Rect kept = source.Intersection(image.covered);
  if (kept.IsEmpty()) return;
  const Rect uv{UvAt(image, {kept.min.x, kept.max.y}), UvAt(image, {kept.max.x, kept.min.y})};
  painter.Quad(*image.texture, kept == source ? target : Carry(kept, source, target), uv, color);
}

/// Exact at both ends, so that pieces that meet there meet without a seam.
Vec2 Between(const Rect& rect, Vec2 fraction) { return rect.min * (1.0f - fraction) + rect.max * fraction; }

/// The whole sprite over `target`, leaving out the cells of it that are empty.
void DrawCells(Painter& painter, const PlacedImage& placed, const Rect& target, Color color) {
  const SpriteImage& image = *placed.image;
  Mesh mesh(painter, placed.texture);
  const Pixel shade = mesh.Shade(color);
  const int first = mesh.Next();
  const Rect uv{{placed.uv.min.x, placed.uv.max.y}, {placed.uv.max.x, placed.uv.min.y}};
  for (const Vec2 corner : image.cellCorners) {
    mesh.Add(Between(target, Between(image.covered, corner)), shade, Between(uv, corner));
  }
  for (size_t i = 0; i + 2 < image.cellTriangles.size(); i += 3) {
    mesh.Triangle(first + image.cellTriangles[i], first + image.cellTriangles[i + 1],
                  first + image.cellTriangles[i + 2]);
  }
}

/// The same, but only what falls inside `window`.
void DrawPieceWithin(Painter& painter, const PlacedImage& image, const Rect& source, const Rect& target,
                     const Rect& window, Color color) {
  const Rect shown = target.Intersection(window);
  if (!shown.IsEmpty()) DrawPiece(painter, image, Carry(shown, target, source), shown, color);
}

void DrawSlices(Painter& painter, const Sprite& sprite, const Rect& rect, const Rect& window, Color color,
                float borderScale) {
  if (rect.IsEmpty()) return;
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  Vec2 scale = rect.Size() / sprite.size;
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = low[axis] + high[axis];
    if (borders > 0) scale[axis] = std::min(borderScale, rect.Size()[axis] / borders);
  }
  const PlacedImage image = ImageFor(painter, sprite, scale);
  const std::array from{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  const std::array to{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // An opaque middle as large as a dialog's panel hides what lies behind it. A smaller one would save less
  // than the draw calls cost, since what lies behind is drawn in parts around it.
  if (image.image->isSolidMiddle) {
    painter.Cover(Rect{to[1], to[2]}.Intersection(window), color, kLeastSolidMiddle);
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Rect source{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
      // Borders that meet still need a middle to stretch.
      source.max = glm::max(source.max, source.min + 1e-4f);
      DrawPieceWithin(painter, image, source, {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, window,
                      color);
    }
  }
}

Rect FilledPart(Rect rect, FillOrigin origin, float amount) {
  const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
  switch (origin) {
    case FillOrigin::Left: rect.max.x -= missing.x; break;
    case FillOrigin::Right: rect.min.x += missing.x; break;
    case FillOrigin::Bottom: rect.max.y -= missing.y; break;
    case FillOrigin::Top: rect.min.y += missing.y; break;
  }
  return rect;
}

}  // namespace

bool Painter::DrawDisc(Vec2 centre, Vec2 radii, Color color, bool mayBeSoft) {
  if (!disc_) return false;
  const Vec2 half = glm::abs(radii) / discEdge_;
  const Rect rect{centre - half, centre + half};
  const Vec2 pixels = rect.Size() / disc_->size * Vec2(glm::length(ToPixels().x), glm::length(ToPixels().y));
  const bool isSharp = std::max(pixels.x, pixels.y) * kSharpEnough <= disc_->images.front().pixelsPerUnit;
  if (!isSharp && !mayBeSoft) return false;
  if (color.a <= 0 || !IsVisible(rect)) return true;
  // A soft one keeps to the copies of a pixel a unit or less, so that its edge softens as it grows.
  size_t sharpest = 0;
  while (mayBeSoft && sharpest + 1 < disc_->images.size() &&
         disc_->images[sharpest].pixelsPerUnit > kSoftDiscPixelsPerUnit) {
    ++sharpest;
  }
  // One quad, even of a copy large enough to be drawn as the polygon around it: a disc is small on the
  // screen, and the polygon's triangles would cost more than the corners that it leaves out.
  DrawPiece(*this, ImageFor(*this, *disc_, rect.Size() / disc_->size, sharpest), kWhole, rect, color);
  return true;
}

void Painter::SoftEllipse(Vec2 centre, Vec2 radii, Color color) {
  if (!DrawDisc(centre, radii, color, true)) Ellipse(centre, radii, color);
}

void Painter::DrawSprite(const Sprite& sprite, Color color) {
  DrawSprite(sprite, sprite.RectAroundPivot(sprite.size), color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  if (color.a <= 0 || !IsVisible(rect)) return;
  const PlacedImage image = ImageFor(*this, sprite, rect.Size() / sprite.size);
  image.image->cellTriangles.empty() ? DrawPiece(*this, image, kWhole, rect, color)
                                     : DrawCells(*this, image, rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  if (IsVisible(rect)) DrawSlices(*this, sprite, rect, rect, color, borderScale);
}

void Painter::DrawBar(const Sprite& sprite, const Rect& rect, FillOrigin origin, float amount, Color color,
                      float borderScale) {
  DrawSlices(*this, sprite, rect, FilledPart(rect, origin, amount), color, borderScale);
}

void Painter::DrawRadial(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                         Color color) {
  if (sweepDegrees == 0 || !IsVisible(rect)) return;
  const PlacedImage image = ImageFor(*this, sprite, rect.Size() / sprite.size);
  Mesh mesh(*this, image.texture);
  const Pixel shade = mesh.Shade(color);
  const auto add = [&](Vec2 fraction) {
    return mesh.Add(PointIn(rect, fraction), shade, UvAt(image, fraction));
  };
  const auto addOnEdge = [&](float degrees) {
    const Vec2 direction = Direction(degrees);
    return add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  const float sweep = std::min(std::abs(sweepDegrees), 360.0f);
  const float start = std::fmod(sweepDegrees > 0 ? startDegrees : startDegrees - sweep, 360.0f);
  const int centre = add(Vec2(0.5f));
  int previous = addOnEdge(start);
  // The fan turns at each corner of the square.
  for (float corner = std::floor((start + 45) / 90) * 90 + 45; corner - 90 < start + sweep; corner += 90) {
    const int next = addOnEdge(std::min(corner, start + sweep));
    mesh.Triangle(centre, previous, next);
    previous = next;
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset, Color color) {
  const Rect shown = rect.Intersection(VisibleRect());
  if (shown.IsEmpty() || tileSize.x <= 0 || tileSize.y <= 0) return;
  const PlacedImage image = ImageFor(*this, sprite, tileSize / sprite.size);
  const Vec2 origin = rect.min + offset;
  const Vec2 first = origin + glm::floor((shown.min - origin) / tileSize) * tileSize;
  const Vec2 count = glm::ceil((shown.max - first) / tileSize);
  if (count.x * count.y > kMostTiles) return;
  for (Vec2 cell(0); cell.y < count.y; ++cell.y) {
    for (cell.x = 0; cell.x < count.x; ++cell.x) {
      const Rect tile{first + cell * tileSize, first + (cell + 1.0f) * tileSize};
      DrawPieceWithin(*this, image, kWhole, tile, rect, color);
    }
  }
}

void Painter::DrawRibbon(const Sprite& sprite, std::span<const RibbonPoint> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += glm::distance(points[i - 1].position, points[i].position);
  if (length <= 0) return;

  const PlacedImage image = Place(*this, sprite.images.front());
  Mesh mesh(*this, image.texture);
  float travelled = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    if (i > 0) travelled += glm::distance(points[i - 1].position, point.position);
    const Vec2 across = MitreNormal(points, i) * point.width;
    const Pixel shade = mesh.Shade(point.color);
    const int bottom = mesh.Next();
    for (const float v : {image.covered.min.y, image.covered.max.y}) {
      mesh.Add(point.position + across * (v - 0.5f), shade, UvAt(image, {travelled / length, v}));
    }
    if (i > 0) mesh.Quad(bottom - 2, bottom, bottom + 1, bottom - 1);
  }
}

}  // namespace ink
