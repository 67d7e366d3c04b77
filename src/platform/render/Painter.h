#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace ink {

class DrawList;
class Texture;
struct Sprite;

/// `Luminous` adds light but hides half of what is behind, so it keeps its hue where `Additive` turns white.
INK_ENUM(BlendMode, Normal, Additive, Luminous);

/// The side from which a bar fills.
INK_ENUM(FillOrigin, Left, Right, Bottom, Top);

/// A corner of a triangle, in the painter's current space. Its colour is not premultiplied.
struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

/// A point along the middle of a ribbon.
struct RibbonPoint {
  Vec2 position{0, 0};
  float width = 1;
  Color color{1, 1, 1, 1};
};

/// What everything is drawn through. Coordinates are in the current space (y up, angles in degrees
/// counter-clockwise from +x); `Drawable::Draw` starts in its node's local space. Shapes have smooth
/// edges at any scale and batch with any atlas, as do all blend modes, so they can be mixed freely.
///
///     const Painter::Scope scope(painter);
///     painter.Translate(hand);
///     painter.SetBlend(BlendMode::Additive);
///     painter.Glow({0, 0}, 12, color);
class Painter {
  struct State {
    Affine transform;
    Color tint{1, 1, 1, 1};
    Rect clip;
    BlendMode blend = BlendMode::Normal;
    bool greyed = false;
  };

 public:
  static constexpr Color kUntinted{1, 1, 1, 1};

  /// Puts the transform, tint, clip, blend mode and greying back as they were when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { painter_.state_ = saved_; }

   private:
    Painter& painter_;
    State saved_;
  };

  explicit Painter(DrawList& list);

  /// For the run: a white disc whose circle reaches `edge` of the way from its middle to the side of its
  /// square, at every copy's size. Circles, and the ends of opaque limbs, are then drawn as quads of it in
  /// place of fans of triangles, while its sharpest copy is sharp enough. Null goes back to the fans.
  static void UseDisc(const Sprite* disc, float edge);
  /// For the run: a white light that fills its square's circle, its opacity falling in even steps from 1 at
  /// its middle through 0.74, 0.4, 0.16 and 0.04 to nothing at its edge. `Glow` then draws it as one quad.
  static void UseGlow(const Sprite* glow);
  /// Preloads every copy of the disc and the glow, which nearly everything drawn in a scene goes with: after
  /// the shared pages were released, this puts them first on the first page, with what is preloaded next.
  static void PreloadShapes();

  /// Starts afresh, in window pixels, clipped to `viewport`.
  void Reset(const Rect& viewport);

  // State. Each call but the setters combines with what is already in force.
  void Transform(const Affine& local);
  void Translate(Vec2 offset);
  void Rotate(float degrees);
  void Scale(Vec2 factor);
  void Tint(Color color);
  void Fade(float opacity);
  /// Keeps only the opacity of the tint, for the white core of something coloured.
  void DropHue() { state_.tint = kUntinted.WithAlpha(state_.tint.a); }
  /// Clips to the upright box that holds `rect` on the screen.
  void Clip(const Rect& rect);
  void SetBlend(BlendMode blend) { state_.blend = blend; }
  /// Draws sprites and colours without their hue.
  void SetGreyed(bool greyed) { state_.greyed = greyed; }
  bool IsGreyed() const { return state_.greyed; }

  /// How many pixels a unit of the current space covers.
  float PixelsPerUnit() const;
  /// From the current space to window pixels (origin top left, y down).
  const Affine& ToPixels() const { return state_.transform; }
  /// The box in the current space outside which nothing shows.
  Rect VisibleRect() const;
  bool IsVisible(const Rect& rect) const;
  /// Whether a shape of that colour hides what is behind it.
  bool IsOpaque(Color color) const {
    return state_.blend == BlendMode::Normal && color.a * state_.tint.a >= 1;
  }

  // Raw geometry, with hard edges. A null texture draws the vertex colours alone.
  void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  /// `uv.min` is the texture's top left corner of the piece, and lands on the top left of `rect`.
  void Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color = kUntinted);

  // Sprites.
  /// At its native size, with its pivot at the origin.
  void DrawSprite(const Sprite& sprite, Color color = kUntinted);
  /// Stretched over `rect`.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kUntinted);
  /// Nine-slice: the borders keep their size (times `borderScale`), and shrink if `rect` is too small.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = kUntinted, float borderScale = 1);
  /// Leaves out what was drawn before under `rect`, if it is upright, `color` opaque, and it hides at least
  /// `leastShare` of the viewport: for a picture drawn next that is opaque there.
  void Cover(const Rect& rect, Color color, float leastShare);
  /// The first `amount` (0 to 1) of what `DrawSliced` draws, cut off straight.
  void DrawBar(const Sprite& sprite, const Rect& rect, FillOrigin origin, float amount,
               Color color = kUntinted, float borderScale = 1);
  /// The sector from `startDegrees` through `sweepDegrees` (negative is clockwise) about the centre.
  void DrawRadial(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                  Color color = kUntinted);
  /// Repeats the sprite over `rect` in tiles of `tileSize`, shifted by `offset` units to scroll it.
  void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset = {0, 0},
                 Color color = kUntinted);
  /// Stretches the sprite along a path, its left edge at the first point.
  void DrawRibbon(const Sprite& sprite, std::span<const RibbonPoint> points);

  // Rectangles, with hard edges so that they can abut.
  void FillRect(const Rect& rect, Color color);
  void VerticalGradient(const Rect& rect, Color bottom, Color top);
  void HorizontalGradient(const Rect& rect, Color left, Color right);

  // Smooth shapes.
  /// A straight line with round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  /// A band of varying width and colour. `softness` (0 to 1) is the share of it that fades to the edges.
  void Ribbon(std::span<const RibbonPoint> points, float softness = 0, bool roundEnds = false);
  /// Two circles and the taper between them: a limb.
  void Capsule(Vec2 from, float fromRadius, Vec2 to, float toRadius, Color color);
  void Circle(Vec2 centre, float radius, Color color);
  void Ellipse(Vec2 centre, Vec2 radii, Color color);
  /// A circle's outline; `radius` runs to the middle of the stroke.
  void Ring(Vec2 centre, float radius, float width, Color color, float softness = 0);
  void Arc(Vec2 centre, float radius, float width, float startDegrees, float sweepDegrees, Color color);
  void RoundedRect(const Rect& rect, float radius, Color color);
  /// Any polygon that does not cross itself, in either winding.
  void Polygon(std::span<const Vec2> points, Color color);
  /// The same, shaded from `bottom` at its lowest point to `top` at its highest. Without `smooth`, its edge
  /// is hard, for an area that an outline covers.
  void Polygon(std::span<const Vec2> points, Color bottom, Color top, bool smooth = true);
  void RadialGradient(Vec2 centre, float radius, Color inner, Color outer);
  /// A soft light that dies away at `radius`.
  void Glow(Vec2 centre, float radius, Color color);
  /// One quad of the disc at any size, its edge softer where it is larger than the disc's sharpest copy: for
  /// shadows and the like. Without a disc, an `Ellipse`.
  void SoftEllipse(Vec2 centre, Vec2 radii, Color color);

 private:
  friend class Mesh;

  /// The colours run counter-clockwise from the bottom left.
  void ShadeRect(const Rect& rect, Color a, Color b, Color c, Color d);
  /// The pixels that a rectangle of this opacity hides wholly: none unless it is opaque and upright.
  Rect Hidden(const Rect& rect, float opacity) const;
  /// Whether a rectangle of this opacity lets so little through over the whole picture that what lies under
  /// it may be shown from a still picture.
  bool IsShade(const Rect& rect, float opacity) const;
  /// Draws the ellipse as a quad of the disc, if it has one, and if it is sharp enough at that size unless
  /// the edge may be soft.
  bool DrawDisc(Vec2 centre, Vec2 radii, Color color, bool mayBeSoft = false);

  DrawList& list_;
  State state_;
  Rect viewport_;
  const Sprite* disc_ = nullptr;
  float discEdge_ = 1;
  const Sprite* glow_ = nullptr;
};

}  // namespace ink
