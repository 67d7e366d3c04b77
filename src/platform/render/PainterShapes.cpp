#include <array>
#include <functional>
#include <numeric>
#include <optional>

#include "platform/base/Global.h"
#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"
#include "platform/render/SpritePages.h"

// A smooth edge is a fringe one pixel wide that fades to nothing, centred on the true outline.

namespace ink {
namespace {

/// The cosine of a turn beyond which a mitre would pinch a line, and the corner is rounded instead.
constexpr float kSharpestMitredTurn = -0.5f;
constexpr Pixel kClear{};
/// A line thinner than this gains nothing from round ends.
constexpr float kThinnestCappedPixels = 3;
constexpr int kFewestSegments = 8;
constexpr int kMostSegments = 128;
/// The largest change of width along a segment of a soft band, as a share of the width, that lets it be one
/// quad.
constexpr float kUnevenWidth = 0.1f;

/// Enough sides for a whole circle of that many pixels to stray a fifth of a pixel at most.
int SegmentsFor(float pixelRadius, float sweepDegrees = 360) {
  const float whole = std::clamp<float>(5 * std::sqrt(std::abs(pixelRadius)), kFewestSegments, kMostSegments);
  return std::max(1, static_cast<int>(std::ceil(whole * std::abs(sweepDegrees) / 360)));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Rect Around(Vec2 centre, float radius) { return Rect{centre, centre}.Expanded(std::abs(radius)); }

/// The box of a path of `points`, in the painter's space.
template <class Points, class PositionOf>
Rect BoundsOf(const Points& points, PositionOf positionOf) {
  const Vec2 first = std::invoke(positionOf, points[0]);
  Rect bounds{first, first};
  for (const auto& point : points) {
    const Vec2 position = std::invoke(positionOf, point);
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  }
  return bounds;
}

/// Whether any of a band of that width along the box of its path can show. A mitre reaches out as far as the
/// width, and a band thinner than a pixel is drawn a pixel wide.
bool IsBandVisible(const Painter& painter, const Rect& path, float width) {
  const float pixel = 1 / std::max(painter.PixelsPerUnit(), 1e-6f);
  return painter.IsVisible(path.Expanded(std::abs(width) + 2 * pixel));
}

/// Collects an outline in pixels and fills it.
class Outline {
 public:
  Outline(Painter& painter, DrawList& list)
      : painter_(painter), points_(list.outline), corners_(list.corners) {
    points_.clear();
  }

  void Add(Vec2 point) {
    const Vec2 pixel = painter_.ToPixels().Apply(point);
    if (points_.empty() || !Coincide(pixel, points_.back())) points_.push_back(pixel);
  }

  void AddArc(Vec2 centre, Vec2 radii, float startDegrees, float sweepDegrees) {
    const int segments = SegmentsFor(std::max(radii.x, radii.y) * painter_.PixelsPerUnit(), sweepDegrees);
    const Affine turn = Affine::From({0, 0}, sweepDegrees / static_cast<float>(segments));
    Vec2 direction = Direction(startDegrees);
    for (int i = 0; i <= segments; ++i, direction = turn.ApplyVector(direction))
      Add(centre + direction * radii);
  }

  void FillConvex(Color color) {
    if (!Close()) return;
    Mesh mesh(painter_);
    const int first = AddFringe(mesh, [shade = mesh.Shade(color)](Vec2) { return shade; });
    for (int i = 2; i < Count(); ++i) mesh.Triangle(first, first + 2 * (i - 1), first + 2 * i);
  }

  /// Cuts off ears. `colorAt` is given a point in pixels.
  template <class ColorAt>
  void FillAny(ColorAt colorAt, bool smooth = true) {
    if (!Close()) return;
    Mesh mesh(painter_);
    const auto shadeAt = [&](Vec2 pixel) { return mesh.Shade(colorAt(pixel)); };
    // A smooth edge gives each corner an inner and an outer point.
    const int stride = smooth ? 2 : 1;
    int first = mesh.Next();
    if (smooth) {
      first = AddFringe(mesh, shadeAt);
    } else {
      for (const Vec2 point : points_) mesh.AddPixel(point, shadeAt(point));
    }
    corners_.resize(points_.size());
    std::iota(corners_.begin(), corners_.end(), 0);
    for (size_t at = 0, refused = 0; corners_.size() >= 3;) {
      const size_t left = corners_.size();
      at %= left;
      const int a = corners_[(at + left - 1) % left], b = corners_[at], c = corners_[(at + 1) % left];
      // An outline that crosses itself may have no ear; it still has to come to an end.
      if (IsEar(a, b, c) || ++refused > left) {
        mesh.Triangle(first + stride * a, first + stride * b, first + stride * c);
        corners_.erase(corners_.begin() + static_cast<std::ptrdiff_t>(at));
        refused = 0;
      } else {
        ++at;
      }
    }
  }

 private:
  static bool Coincide(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 0.05f; }

  int Count() const { return static_cast<int>(points_.size()); }

  /// Leaves the outline wound one way, whatever it was given. False if it has no area.
  bool Close() {
    if (Count() > 1 && Coincide(points_.front(), points_.back())) points_.pop_back();
    float area = 0;
    for (int i = 2; i < Count(); ++i) area += Cross(points_[i - 1] - points_[0], points_[i] - points_[0]);
    if (area < 0) std::ranges::reverse(points_);
    return area != 0;
  }

  /// Adds an inner and an outer point for each corner, and returns the index of the first.
  template <class ShadeAt>
  int AddFringe(Mesh& mesh, ShadeAt shadeAt) const {
    const int first = mesh.Next();
    const int count = Count();
    for (int i = 0, before = count - 1; i < count; before = i++) {
      const Vec2 inward = MitreNormal(points_[before], points_[i], points_[(i + 1) % count]) * 0.5f;
      const int inner = mesh.AddPixel(points_[i] + inward, shadeAt(points_[i]));
      mesh.AddPixel(points_[i] - inward, kClear);
      mesh.Quad(first + 2 * before, first + 2 * before + 1, inner + 1, inner);
    }
    return first;
  }

  bool IsEar(int a, int b, int c) const {
    const Vec2 pa = points_[a], pb = points_[b], pc = points_[c];
    if (Cross(pb - pa, pc - pb) < 0) return false;
    return std::ranges::none_of(corners_, [&](int other) {
      const Vec2 p = points_[other];
      return other != a && other != b && other != c && Cross(pb - pa, p - pa) > 0 &&
             Cross(pc - pb, p - pb) > 0 && Cross(pa - pc, p - pc) >= 0;
    });
  }

  Painter& painter_;
  std::vector<Vec2>& points_;
  std::vector<int>& corners_;
};

/// The cross-sections of a round end, at the start of a band or after its last point. `forward` is the
/// direction of the path there.
template <class Band>
void AddCapSections(Band& band, const RibbonPoint& end, Vec2 forward, float softness, bool isStart) {
  constexpr std::array kStart{175.0f, 160.0f, 140.0f, 115.0f};
  constexpr std::array kFinish{65.0f, 40.0f, 20.0f, 5.0f};
  for (const float degrees : isStart ? kStart : kFinish) {
    const Vec2 onCircle = Direction(degrees);
    // A soft band fades towards its tip as it does towards its sides.
    const float opacity = softness > 0 ? Clamp01((1 - std::abs(onCircle.x)) / softness) : 1;
    band.Add(end.position + forward * (onCircle.x * end.width / 2), Perpendicular(forward),
             onCircle.y * end.width, end.color.Faded(opacity));
  }
}

/// A band with smooth sides, built from cross-sections.
class Stroke {
 public:
  Stroke(Painter& painter, float softness)
      : toPixels_(painter.ToPixels()), mesh_(painter), softness_(Clamp01(softness)) {}

  void Add(Vec2 position, Vec2 normal, float width, Color color) {
    const float pixel = 1 / std::max(glm::length(toPixels_.ApplyVector(Normalized(normal))), 1e-3f);
    // A band thinner than a pixel is drawn a pixel wide and fainter.
    const float half = std::max(width, pixel) / 2;
    const Pixel shade = mesh_.Shade(color.Faded(Clamp01(width / pixel)));
    const Vec2 inner = normal * ((half - pixel / 2) * (1 - softness_));
    const Vec2 outer = normal * (half + pixel / 2);
    const int first = mesh_.Add(position - outer, kClear);
    mesh_.Add(position - inner, shade);
    mesh_.Add(position + inner, shade);
    mesh_.Add(position + outer, kClear);
    for (int i = first; started_ && i < first + 3; ++i) mesh_.Quad(i - 4, i, i + 1, i - 3);
    started_ = true;
  }

  /// A round end. `forward` is the direction of the path there.
  void AddCap(const RibbonPoint& end, Vec2 forward) {
    AddCapSections(*this, end, forward, softness_, !started_);
  }

 private:
  const Affine& toPixels_;
  Mesh mesh_;
  float softness_;
  bool started_ = false;
};

/// How many pixels a unit becomes along the direction that an affine map stretches most.
float LargestStretch(const Affine& map) {
  const float squares = glm::dot(map.x, map.x) + glm::dot(map.y, map.y);
  const float determinant = map.Determinant();
  return std::sqrt((squares + std::sqrt(std::max(0.0f, squares * squares - 4 * determinant * determinant))) /
                   2);
}

/// A band with smooth sides, as one quad a segment. Its two sides fade through the edges of a page's white
/// corner, one across each axis: the texel past the corner is clear both ways, and the page is sampled
/// between texels, so the band is solid where both coordinates lie within the corner, and fades over the
/// last texel of each. Texture coordinates may not leave the page, which bounds the width of a band whose
/// sides fade over a pixel; one that fades over a larger share of its width may be wider.
class SharpBand {
 public:
  /// Whether a band at most `widestPixels` wide, that fades over the share `softness` of its width as a
  /// `Stroke` does, can be one.
  static bool Fits(float widestPixels, float softness) {
    return Span(std::max(widestPixels, 1.0f) / 2, Clamp01(softness)) <= kEdge;
  }

  SharpBand(Painter& painter, const Texture& page, float softness = 0)
      : toPixels_(painter.ToPixels()),
        mesh_(painter, &page),
        texel_(1.0f / static_cast<float>(page.Width()), 1.0f / static_cast<float>(page.Height())),
        softness_(Clamp01(softness)) {}

  void Add(Vec2 position, Vec2 normal, float width, Color color) {
    const float pixel = 1 / std::max(glm::length(toPixels_.ApplyVector(Normalized(normal))), 1e-3f);
    // A band thinner than a pixel is drawn a pixel wide and fainter.
    const float half = std::max(width, pixel) / 2;
    const Pixel shade = mesh_.Shade(color.Faded(Clamp01(width / pixel)));
    const Vec2 outer = normal * (half + pixel / 2);
    // From one side to the other, one coordinate leaves the corner as the other enters it.
    const float inside = std::max(0.0f, kEdge - Span(half / pixel, softness_));
    const int first = mesh_.Add(position - outer, shade, Vec2(kEdge, inside) * texel_);
    mesh_.Add(position + outer, shade, Vec2(inside, kEdge) * texel_);
    if (started_) mesh_.Quad(first - 2, first, first + 1, first - 1);
    started_ = true;
  }

  /// A round end, for a hard band: the sides of its cross-sections fade over a pixel, however fast their
  /// width changes, as a `Stroke`'s do.
  void AddCap(const RibbonPoint& end, Vec2 forward) { AddCapSections(*this, end, forward, 0, !started_); }

  /// The texel past the corner, where a band's side is clear.
  static constexpr float kEdge = SpritePages::kWhiteCorner + 0.5f;

  /// How far a coordinate runs from one side of a band to the other, in texels: its width over the width of
  /// its fade, from the outer edge of a side's fringe to where it is solid, as a `Stroke` fades.
  static float Span(float halfPixels, float softness) {
    const float outer = halfPixels + 0.5f;
    return 2 * outer / (outer - (halfPixels - 0.5f) * (1 - softness));
  }

 private:
  const Affine& toPixels_;
  Mesh mesh_;
  Vec2 texel_;
  float softness_;
  bool started_ = false;
};

/// A round end of a band that is drawn apart from it, and meets its cross-section at `end`.
void AddCapApart(Painter& painter, float softness, const RibbonPoint& end, Vec2 normal, Vec2 forward,
                 bool isStart) {
  Stroke cap(painter, softness);
  if (!isStart) cap.Add(end.position, normal, end.width, end.color);
  cap.AddCap(end, forward);
  if (isStart) cap.Add(end.position, normal, end.width, end.color);
}

const Texture& BandPage(const Painter& painter, const Sprite& disc) {
  return *Global<SpritePages>().Place(disc.images.front(), painter.IsGreyed()).texture;
}

template <class Band>
void AddArc(Painter& painter, Band& band, Vec2 centre, float radius, float width, float startDegrees,
            float sweepDegrees, Color color) {
  const int segments = SegmentsFor((radius + width / 2) * painter.PixelsPerUnit(), sweepDegrees);
  for (int i = 0; i <= segments; ++i) {
    const Vec2 outward =
        Direction(startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments));
    band.Add(centre + outward * radius, outward, width, color);
  }
}

/// A disc in evenly spaced rings of colour, from the centre outwards.
void ShadeDisc(Painter& painter, Vec2 centre, float radius, std::span<const Color> colors, int segments) {
  Mesh mesh(painter);
  const int middle = mesh.Add(centre, mesh.Shade(colors.front()));
  const Affine turn = Affine::From({0, 0}, 360.0f / static_cast<float>(segments));
  for (size_t ring = 1; ring < colors.size(); ++ring) {
    const Pixel shade = mesh.Shade(colors[ring]);
    const int first = mesh.Next();
    Vec2 spoke(radius * static_cast<float>(ring) / static_cast<float>(colors.size() - 1), 0);
    for (int i = 0; i < segments; ++i, spoke = turn.ApplyVector(spoke)) {
      const int here = mesh.Add(centre + spoke, shade);
      const int next = first + (i + 1) % segments;
      ring == 1 ? mesh.Triangle(middle, here, next) : mesh.Quad(here - segments, here, next, next - segments);
    }
  }
}

/// The band between the tangents of two discs, from the first corner along one tangent to the second, and
/// back along the other. Its ends lie inside the discs, which hide them, so only its sides are smooth. On a
/// page with a white corner wide enough, it is one quad whose sides fade through the corner's edges, each
/// coordinate by the distance from one side, which is the same along the whole quad.
void FillBetweenDiscs(Painter& painter, const std::array<Vec2, 4>& corners, Color color,
                      const Texture* page) {
  std::array<Vec2, 4> pixels;
  for (size_t i = 0; i < corners.size(); ++i) pixels[i] = painter.ToPixels().Apply(corners[i]);
  const Vec2 middle = (pixels[0] + pixels[1] + pixels[2] + pixels[3]) / 4.0f;
  std::array<Vec2, 2> inwards;
  for (size_t side = 0; side < 2; ++side) {
    const Vec2 along = pixels[2 * side + 1] - pixels[2 * side];
    inwards[side] = Perpendicular(Normalized(along)) * 0.5f;
    if (glm::dot(inwards[side], middle - pixels[2 * side]) < 0) inwards[side] = -inwards[side];
  }
  Mesh mesh(painter, page);
  const Pixel shade = mesh.Shade(color);
  if (page) {
    // The fringe of each side, a pixel wide, reaches half a pixel beyond it.
    std::array<Vec2, 4> outer;
    for (size_t i = 0; i < 4; ++i) outer[i] = pixels[i] - inwards[i / 2];
    // How far inside each side's outer edge a point lies, in pixels.
    const auto depth = [&](size_t side, Vec2 point) {
      return glm::dot(point - outer[2 * side], 2.0f * inwards[side]);
    };
    const bool fits = std::ranges::all_of(
        outer, [&](Vec2 point) { return std::max(depth(0, point), depth(1, point)) <= SharpBand::kEdge; });
    if (fits) {
      const Vec2 texel(1.0f / static_cast<float>(page->Width()), 1.0f / static_cast<float>(page->Height()));
      const int first = mesh.Next();
      for (const Vec2 point : outer) {
        const Vec2 uv(SharpBand::kEdge - depth(0, point), SharpBand::kEdge - depth(1, point));
        mesh.AddPixel(point, shade, glm::max(uv, 0.0f) * texel);
      }
      return mesh.Quad(first, first + 1, first + 2, first + 3);
    }
  }
  const int first = mesh.Next();
  for (size_t side = 0; side < 4; side += 2) {
    for (size_t i = side; i < side + 2; ++i) {
      mesh.AddPixel(pixels[i] + inwards[side / 2], shade);
      mesh.AddPixel(pixels[i] - inwards[side / 2], kClear);
    }
    const int at = first + static_cast<int>(2 * side);
    mesh.Quad(at + 1, at, at + 2, at + 3);
  }
  mesh.Quad(first, first + 2, first + 4, first + 6);
}

}  // namespace

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const float pixels = width * PixelsPerUnit();
  if (pixels <= 0) return;
  const float radius = width / std::min(pixels, 1.0f) / 2;
  Capsule(from, radius, to, radius, color.Faded(Clamp01(pixels)));
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  const size_t count = points.size();
  if (count < 2 || !IsBandVisible(*this, BoundsOf(points, std::identity()), width)) return;
  const bool capped = !closed && width * PixelsPerUnit() > kThinnestCappedPixels;
  // An opaque line's round ends can be discs, which its band overlaps unseen: a quad each, in place of a
  // fan of cross-sections. The first disc tells whether they are sharp enough at this size.
  const bool hasDiscEnds = capped && IsOpaque(color) && DrawDisc(points[0], Vec2(width / 2), color);
  if (hasDiscEnds) DrawDisc(points.back(), Vec2(width / 2), color);
  const size_t sections = closed ? count + 1 : count;
  const auto turn = [&](size_t i, auto&& mitred, auto&& rounded) {
    const Vec2 at = points[i % count];
    const Vec2 before = closed || i > 0 ? points[(i + count - 1) % count] : at;
    const Vec2 after = closed || i + 1 < count ? points[(i + 1) % count] : at;
    const Vec2 in = Normalized(at - before);
    const Vec2 out = Normalized(after - at);
    glm::dot(in, out) > kSharpestMitredTurn ? mitred(at, MitreNormal(before, at, after))
                                            : rounded(at, in, out);
  };
  const bool hasFannedEnds = capped && !hasDiscEnds;
  const RibbonPoint first{points[0], width, color}, last{points.back(), width, color};
  const Vec2 startForward = Normalized(points[1] - points[0]);
  const Vec2 endForward = Normalized(points.back() - points[count - 2]);
  if (disc_ && SharpBand::Fits(width * LargestStretch(ToPixels()), 0)) {
    // A quad a segment, but for the fans of cross-sections that round its sharp corners. Its round ends, if
    // it lets anything through, are quads between the fan's cross-sections, which fade over a pixel alike.
    const Texture& page = BandPage(*this, *disc_);
    std::optional<SharpBand> band;
    band.emplace(*this, page);
    if (hasFannedEnds) band->AddCap(first, startForward);
    for (size_t i = 0; i < sections; ++i) {
      turn(
          i, [&](Vec2 at, Vec2 normal) { band->Add(at, normal, width, color); },
          [&](Vec2 at, Vec2 in, Vec2 out) {
            band->Add(at, Perpendicular(in), width, color);
            band.reset();
            {
              Stroke fan(*this, 0);
              for (const Vec2 along : {in, Normalized(in + out), out})
                fan.Add(at, Perpendicular(along), width, color);
            }
            band.emplace(*this, page);
            band->Add(at, Perpendicular(out), width, color);
          });
    }
    if (hasFannedEnds) band->AddCap(last, endForward);
    return;
  }
  Stroke stroke(*this, 0);
  if (hasFannedEnds) stroke.AddCap(first, startForward);
  for (size_t i = 0; i < sections; ++i) {
    turn(
        i, [&](Vec2 at, Vec2 normal) { stroke.Add(at, normal, width, color); },
        [&](Vec2 at, Vec2 in, Vec2 out) {
          for (const Vec2 along : {in, Normalized(in + out), out})
            stroke.Add(at, Perpendicular(along), width, color);
        });
  }
  if (hasFannedEnds) stroke.AddCap(last, endForward);
}

void Painter::Ribbon(std::span<const RibbonPoint> points, float softness, bool roundEnds) {
  if (points.size() < 2) return;
  const float widest = std::ranges::max(points, {}, &RibbonPoint::width).width;
  if (!IsBandVisible(*this, BoundsOf(points, &RibbonPoint::position), widest)) return;
  const size_t last = points.size() - 1;
  const Vec2 startForward = Normalized(points[1].position - points[0].position);
  const Vec2 endForward = Normalized(points[last].position - points[last - 1].position);
  // One quad a segment where the page's white corner allows: its three long slivers a segment touched the
  // same blocks of pixels three times over. Across a soft segment whose width changes a good deal, each
  // of a quad's two triangles would fade as wide as one of its ends, so such runs, and soft round ends,
  // keep their cross-sections, which meet the quads' at a point.
  const bool hasQuads = disc_ && SharpBand::Fits(widest * LargestStretch(ToPixels()), softness);
  const auto isEven = [&](size_t i) {
    const float change = std::abs(points[i + 1].width - points[i].width);
    return hasQuads &&
           (softness <= 0 || change <= kUnevenWidth * std::max(points[i].width, points[i + 1].width));
  };
  for (size_t from = 0, to = 1; from < last; from = to++) {
    const bool even = isEven(from);
    while (to < last && isEven(to) == even) ++to;
    const bool hasEndsApart = roundEnds && even && softness > 0;
    if (hasEndsApart && from == 0) {
      AddCapApart(*this, softness, points[0], MitreNormal(points, 0), startForward, true);
    }
    const auto add = [&](auto band) {
      if (roundEnds && !hasEndsApart && from == 0) band.AddCap(points[0], startForward);
      for (size_t i = from; i <= to; ++i) {
        band.Add(points[i].position, MitreNormal(points, i), points[i].width, points[i].color);
      }
      if (roundEnds && !hasEndsApart && to == last) band.AddCap(points[last], endForward);
    };
    even ? add(SharpBand(*this, BandPage(*this, *disc_), softness)) : add(Stroke(*this, softness));
    if (hasEndsApart && to == last) {
      AddCapApart(*this, softness, points[last], MitreNormal(points, last), endForward, false);
    }
  }
}

void Painter::Capsule(Vec2 from, float fromRadius, Vec2 to, float toRadius, Color color) {
  if (!IsVisible(Rect{glm::min(from, to), glm::max(from, to)}.Expanded(std::max(fromRadius, toRadius))))
    return;
  const float length = glm::distance(from, to);
  if (length <= std::abs(fromRadius - toRadius)) {
    return Circle(fromRadius > toRadius ? from : to, std::max(fromRadius, toRadius), color);
  }
  const float heading = AngleOf(to - from);
  const float tangent = Degrees(std::acos((fromRadius - toRadius) / length));
  // An opaque limb can be its two end discs and the band between their tangents, which overlap unseen.
  // The larger disc goes first: if it is too large for a quad, nothing is drawn yet.
  const bool fromIsLarger = fromRadius >= toRadius;
  if (IsOpaque(color) && DrawDisc(fromIsLarger ? from : to, Vec2(std::max(fromRadius, toRadius)), color)) {
    DrawDisc(fromIsLarger ? to : from, Vec2(std::min(fromRadius, toRadius)), color);
    const std::array sides{
        from + Direction(heading + tangent) * fromRadius, to + Direction(heading + tangent) * toRadius,
        to + Direction(heading - tangent) * toRadius, from + Direction(heading - tangent) * fromRadius};
    if (std::min(fromRadius, toRadius) * PixelsPerUnit() >= 1) {
      return FillBetweenDiscs(*this, sides, color, &BandPage(*this, *disc_));
    }
    Outline outline(*this, list_);
    for (const Vec2 corner : sides) outline.Add(corner);
    return outline.FillConvex(color);
  }
  Outline outline(*this, list_);
  outline.AddArc(to, Vec2(toRadius), heading - tangent, 2 * tangent);
  outline.AddArc(from, Vec2(fromRadius), heading + tangent, 360 - 2 * tangent);
  outline.FillConvex(color);
}

void Painter::Circle(Vec2 centre, float radius, Color color) { Ellipse(centre, Vec2(radius), color); }

void Painter::Ellipse(Vec2 centre, Vec2 radii, Color color) {
  if (!IsVisible({centre - radii, centre + radii}) || DrawDisc(centre, radii, color)) return;
  Outline outline(*this, list_);
  outline.AddArc(centre, radii, 0, 360);
  outline.FillConvex(color);
}

void Painter::Ring(Vec2 centre, float radius, float width, Color color, float softness) {
  if (!IsVisible(Around(centre, radius + width))) return;
  if (disc_ && SharpBand::Fits(width * LargestStretch(ToPixels()), softness)) {
    SharpBand band(*this, BandPage(*this, *disc_), softness);
    return AddArc(*this, band, centre, radius, width, 0, 360, color);
  }
  Stroke stroke(*this, softness);
  AddArc(*this, stroke, centre, radius, width, 0, 360, color);
}

void Painter::Arc(Vec2 centre, float radius, float width, float startDegrees, float sweepDegrees,
                  Color color) {
  if (sweepDegrees == 0 || !IsVisible(Around(centre, radius + width))) return;
  sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
  if (disc_ && SharpBand::Fits(width * LargestStretch(ToPixels()), 0)) {
    SharpBand band(*this, BandPage(*this, *disc_));
    return AddArc(*this, band, centre, radius, width, startDegrees, sweepDegrees, color);
  }
  Stroke stroke(*this, 0);
  AddArc(*this, stroke, centre, radius, width, startDegrees, sweepDegrees, color);
}

void Painter::RoundedRect(const Rect& rect, float radius, Color color) {
  if (rect.IsEmpty() || !IsVisible(rect)) return;
  const Vec2 radii(std::clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2));
  const Rect core = rect.Expanded(-radii.x);
  Outline outline(*this, list_);
  outline.AddArc(core.max, radii, 0, 90);
  outline.AddArc({core.min.x, core.max.y}, radii, 90, 90);
  outline.AddArc(core.min, radii, 180, 90);
  outline.AddArc({core.max.x, core.min.y}, radii, 270, 90);
  outline.FillConvex(color);
}

void Painter::Polygon(std::span<const Vec2> points, Color color) { Polygon(points, color, color); }

void Painter::Polygon(std::span<const Vec2> points, Color bottom, Color top, bool smooth) {
  if (points.empty()) return;
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  if (bounds.IsEmpty() || !IsVisible(bounds)) return;
  Outline outline(*this, list_);
  for (const Vec2 point : points) outline.Add(point);
  outline.FillAny(
      [&, toLocal = ToPixels().Inverse()](Vec2 pixel) {
        return Lerp(bottom, top, (toLocal.Apply(pixel).y - bounds.min.y) / bounds.Height());
      },
      smooth);
}

void Painter::RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
  const float pixelRadius = radius * PixelsPerUnit();
  if (pixelRadius <= 0 || !IsVisible(Around(centre, radius))) return;
  ShadeDisc(*this, centre, radius, std::array{inner, outer}, SegmentsFor(pixelRadius));
  if (outer.a > 0) Ring(centre, radius, radius / pixelRadius, outer);
}

void Painter::Glow(Vec2 centre, float radius, Color color) {
  if (color.a <= 0 || !IsVisible(Around(centre, radius))) return;
  if (glow_) return DrawSprite(*glow_, Around(centre, radius), color);
  const std::array falloff{
      color, color.Faded(0.74f), color.Faded(0.4f), color.Faded(0.16f), color.Faded(0.04f), color.Faded(0)};
  ShadeDisc(*this, centre, radius, falloff, SegmentsFor(radius * PixelsPerUnit() / 4));
}

}  // namespace ink
