/*
 * Keeps the state that shapes are drawn under and turns raw triangles, textured quads and shaded
 * rectangles into vertices of a `Mesh`. Transform, tint and clip build up in `state_`, which
 * geometry methods read when they are called, so state must be set before drawing. Rectangles that
 * are opaque, or nearly so over the whole viewport, are also reported to the draw list, before
 * their own quad is added. The disc and glow sprites are shared by the whole run, and a painter
 * picks them up when it is constructed.
 */
#include "platform/render/Painter.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace ink {
namespace {

struct Lights {
  const Sprite* disc = nullptr;
  float discEdge = 1;
  const Sprite* glow = nullptr;
};

}  // namespace

// Copies the pointers once, so `UseDisc` and `UseGlow` do not change a painter that already
// exists.
Painter::Painter(DrawList& list) : list_(list) {
  if (const Lights* lights = ExistingGlobal<Lights>()) {
    disc_ = lights->disc;
    discEdge_ = lights->discEdge;
    glow_ = lights->glow;
  }
}

void Painter::UseDisc(const Sprite* disc, float edge) {
  Global<Lights>().disc = disc;
  Global<Lights>().discEdge = edge;
}

void Painter::UseGlow(const Sprite* glow) { Global<Lights>().glow = glow; }

void Painter::PreloadShapes() {
  const Lights* lights = ExistingGlobal<Lights>();
  if (!lights) return;
  for (const Sprite* sprite : {lights->disc, lights->glow}) {
    if (sprite) Sprites::Preload(*sprite);
  }
}

void Painter::Reset(const Rect& viewport) {
  state_ = State();
  state_.clip = viewport;
  viewport_ = viewport;
}

void Painter::Transform(const Affine& local) { state_.transform = state_.transform * local; }
// Going through `Apply` turns and scales the offset with the current space: after a scale of 2, an
// offset of 5 moves the origin 10 pixels.
void Painter::Translate(Vec2 offset) { state_.transform.origin = state_.transform.Apply(offset); }
void Painter::Rotate(float degrees) { Transform(Affine::From({0, 0}, degrees)); }
void Painter::Scale(Vec2 factor) { Transform(Affine::From({0, 0}, 0, factor)); }
void Painter::Tint(Color color) { state_.tint = state_.tint * color; }
void Painter::Fade(float opacity) { state_.tint.a *= opacity; }

void Painter::Clip(const Rect& rect) {
  const Rect pixels = state_.transform.Bounds(rect);
  // Both edges round to whole pixels, halves upwards, so 10.4 becomes 10 and 10.5 becomes 11, and
  // clips that share an edge still meet. Intersecting means a clip can only shrink until a `Scope`
  // ends or `Reset` is called.
  state_.clip = state_.clip.Intersection({glm::floor(pixels.min + 0.5f), glm::floor(pixels.max + 0.5f)});
}

// The determinant is an area, hence the root: a scale of 4 by 1 gives 2. Its sign is dropped
// because a flipped axis makes it negative.
float Painter::PixelsPerUnit() const { return std::sqrt(std::abs(state_.transform.Determinant())); }

Rect Painter::VisibleRect() const { return state_.transform.Inverse().Bounds(state_.clip); }

bool Painter::IsVisible(const Rect& rect) const {
  if (state_.tint.a <= 0 || state_.clip.IsEmpty()) return false;
  const Rect upright{glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
  return state_.transform.Bounds(upright).Overlaps(state_.clip);
}

void Painter::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
  Mesh mesh(*this, texture);
  const int first = mesh.Next();
  for (const Vertex& vertex : vertices) {
    mesh.Add(vertex.position, mesh.Shade(vertex.color),
             texture ? glm::clamp(vertex.uv, 0.0f, 1.0f) : Vec2(0));
  }
  // Adding to `i` rather than subtracting from the unsigned size keeps short lists from wrapping
  // round. Seven indices draw two triangles, and the last is ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    mesh.Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

void Painter::Quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color) {
  if (color.a <= 0 || !IsVisible(rect)) return;
  Mesh mesh(*this, &texture);
  const Pixel shade = mesh.Shade(color);
  // Local y runs up but `uv.min` is the top, so the bottom corners take `uv.max.y`.
  const int first = mesh.Add(rect.min, shade, {uv.min.x, uv.max.y});
  mesh.Add({rect.max.x, rect.min.y}, shade, uv.max);
  mesh.Add(rect.max, shade, {uv.max.x, uv.min.y});
  mesh.Add({rect.min.x, rect.max.y}, shade, uv.min);
  mesh.Quad(first, first + 1, first + 2, first + 3);
}

void Painter::ShadeRect(const Rect& rect, Color a, Color b, Color c, Color d) {
  if (!IsVisible(rect)) return;
  // Blending between the corners never goes below the faintest one, so it stands for the whole
  // rectangle.
  const float opacity = std::min({a.a, b.a, c.a, d.a});
  if (const Rect hidden = Hidden(rect, opacity); !hidden.IsEmpty()) {
    list_.Hide(hidden, state_.clip);
  } else if (IsShade(rect, opacity)) {
    list_.Shade(opacity * state_.tint.a);
  }
  Mesh mesh(*this);
  const int first = mesh.Add(rect.min, mesh.Shade(a));
  mesh.Add({rect.max.x, rect.min.y}, mesh.Shade(b));
  mesh.Add(rect.max, mesh.Shade(c));
  mesh.Add({rect.min.x, rect.max.y}, mesh.Shade(d));
  mesh.Quad(first, first + 1, first + 2, first + 3);
}

Rect Painter::Hidden(const Rect& rect, float opacity) const {
  // As opaque as the device can tell.
  constexpr float kOpaque = 1 - 0.5f / 255;
  const Affine& transform = state_.transform;
  if (state_.blend != BlendMode::Normal || opacity * state_.tint.a < kOpaque) return {};
  if (transform.x.y != 0 || transform.y.x != 0) return {};
  // The pixels whose centres it covers, with a little to spare.
  constexpr float kSpare = 0.01f;
  const Rect pixels = transform.Bounds({glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)});
  // Edges at 10.2 and 20.7 give 10 to 21, the far edge being exclusive: pixels 10 to 20, whose
  // centres run from 10.5 to 20.5. An edge right on a centre leaves that pixel out.
  return {glm::ceil(pixels.min - 0.5f + kSpare), glm::floor(pixels.max - 0.5f - kSpare) + 1.0f};
}

void Painter::Cover(const Rect& rect, Color color, float leastShare) {
  // Clipped before it is measured, so only the part that can show counts towards `leastShare`.
  const Rect hidden = Hidden(rect, color.a).Intersection(state_.clip);
  if (!hidden.IsEmpty() &&
      hidden.Width() * hidden.Height() >= leastShare * viewport_.Width() * viewport_.Height()) {
    list_.Hide(hidden, state_.clip);
  }
}

bool Painter::IsShade(const Rect& rect, float opacity) const {
  // What shows through it at most, about a tenth, is faint enough that nobody sees it keep still.
  constexpr float kLeastShade = 0.9f;
  const Affine& transform = state_.transform;
  if (state_.blend != BlendMode::Normal || opacity * state_.tint.a < kLeastShade) return false;
  // A narrower clip would leave part of the picture unshaded.
  if (transform.x.y != 0 || transform.y.x != 0 || state_.clip != viewport_) return false;
  const Rect pixels = transform.Bounds({glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)});
  return pixels.Intersection(viewport_) == viewport_;
}

void Painter::FillRect(const Rect& rect, Color color) {
  // The gradients have no such test, as one of their ends may be clear while the other shows.
  if (color.a > 0) ShadeRect(rect, color, color, color, color);
}

void Painter::VerticalGradient(const Rect& rect, Color bottom, Color top) {
  ShadeRect(rect, bottom, bottom, top, top);
}

void Painter::HorizontalGradient(const Rect& rect, Color left, Color right) {
  ShadeRect(rect, left, right, right, left);
}

}  // namespace ink
