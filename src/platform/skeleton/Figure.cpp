/*
 * Draws a posed skeleton by laying each shape of a skin on its slot's bone and painting it in the
 * skin's order. Setting a pose solves the rig at once, and drawing, measuring and cloth speed all
 * read the frames kept from that. Each shape is first moved into the figure's space, thinned if it
 * is a path, then coloured and painted. Trails and cloth speed also solve poses from a moment ago,
 * so they expect the figure to have just followed the animation state they are given.
 */
#include "platform/skeleton/Figure.h"

#include <limits>

#include "platform/render/Painter.h"
#include "platform/skeleton/AnimationState.h"

namespace ink {
namespace {

constexpr float kOutlineWidth = 0.55f;
/// An opaque outline this many pixels wide hides the area's own smooth edge. Below two pixels its solid
/// middle no longer covers all of the edge, but what shows through its fading sides moves a pixel by a
/// quarter of a percent at most.
constexpr float kEdgeHidingPixels = 1.8f;
/// An outlined area is this much darker at its foot, which rounds it.
constexpr Color kFootShade{0.76f, 0.72f, 0.84f, 1};

constexpr int kTrailSamples = 28;
constexpr float kTrailSeconds = 0.11f;
constexpr float kBareTrailWidth = 8;
/// The share of a weapon, from its tip, that sweeps the trail.
constexpr float kBladeTrailWidth = 0.62f;
constexpr float kMinTrailStep = 0.4f;
constexpr float kClothLagSeconds = 0.16f;
constexpr float kCurveTolerancePixels = 0.22f;

/// Drops the points of a path that lie within `tolerance` of the line between their neighbours, so that a
/// small figure costs few triangles.
std::span<Vec2> Thinned(std::span<Vec2> points, float tolerance) {
  // Compacts in place: `kept` never passes `i`, so no point is overwritten before it is read. The
  // first and last points stay. It needs at least two points, which `IsWellFormed` demands of
  // every path.
  size_t kept = 1;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec2 across = Perpendicular(Normalized(points[i + 1] - points[kept - 1]));
    // A point where the path doubles back can lie right on the line and still be its extreme. In
    // (0,0), (10,0), (4,0) the middle point is no distance from the line, but dropping it would
    // cut off the spike.
    const bool turnsBack = glm::dot(points[i] - points[kept - 1], points[i + 1] - points[i]) <= 0;
    if (turnsBack || std::abs(glm::dot(points[i] - points[kept - 1], across)) > tolerance)
      points[kept++] = points[i];
  }
  points[kept++] = points.back();
  return points.first(kept);
}

/// A taper with a margin shows only around the limb that is drawn over it.
bool IsRim(const Shape& shape) { return shape.sizes.size() > 2; }

}  // namespace

/// A shape in the figure's space.
struct Figure::Placed {
  std::array<Vec2, Shape::kMaxPoints> storage;
  // Views `storage` of this same object, so a copied `Placed` would still point into the one it
  // was copied from.
  std::span<Vec2> points;
  float scale = 1;
  float opacity = 1;
};

Figure::Figure(const SkeletonData& data, const Skin& skin) : data_(&data), skin_(&skin) {
  SetPose(data.animations.SetupPose());
}

// Pose and frames change together here, so they always match.
void Figure::SetPose(const Pose& pose) {
  pose_ = pose;
  data_->rig->Solve(pose_, data_->build, frames_);
}

// `Apply` works on top of the setup pose, so whatever it leaves alone keeps its setup value.
Pose Figure::PoseOf(const AnimationState& state, float secondsAgo) const {
  Pose pose = data_->animations.SetupPose();
  state.Apply(pose, secondsAgo);
  return pose;
}

void Figure::Follow(const AnimationState& state) { SetPose(PoseOf(state, 0)); }

// Compares the current frames with those of 0.16 seconds ago: a bone that has moved 4 units since
// then gives 25 units a second.
Vec2 Figure::ClothVelocity(const AnimationState& state) const {
  BoneFrames earlier;
  data_->rig->Solve(PoseOf(state, kClothLagSeconds), data_->build, earlier);
  const int bone = data_->rig->ClothBone();
  return (frames_[bone].origin - earlier[bone].origin) / kClothLagSeconds;
}

// Returns false, with `placed` untouched, when the slot does not belong to this view.
bool Figure::Place(const Attachment& attachment, SlotView view, Placed& placed) const {
  const Shape& shape = *attachment.shape;
  const Slot& slot = data_->rig->Slots()[shape.slot];
  if (slot.view != view && slot.view != SlotView::Both) return false;

  Affine frame = frames_[slot.bone];
  // Only the axes are scaled, not the origin, so an attachment grows around the start of its bone.
  frame.x *= attachment.scale;
  frame.y *= attachment.scale;
  const ShapeMotion motion(shape.motion, frame, breeze);
  const size_t count = shape.points.size();
  for (size_t i = 0; i < count; ++i) placed.storage[i] = motion.Apply(shape.points[i]);
  placed.points = {placed.storage.data(), count};
  // Radii and stroke widths follow the bone's width factor, not its length factor. They also
  // ignore limb stretch and the narrowing of a turned figure, which change the points alone.
  placed.scale = data_->build.size * data_->build.scales[slot.bone].x * attachment.scale;
  placed.opacity = motion.Opacity();
  return true;
}

// When nothing is placed, the box comes back inverted, with its minimum above its maximum.
Rect Figure::Bounds(SlotView view) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  Placed placed;
  for (const Attachment& attachment : skin_->attachments) {
    const Shape& shape = *attachment.shape;
    const bool isLight = shape.kind == Primitive::glow || shape.kind == Primitive::flare;
    if (isLight || !Place(attachment, view, placed)) continue;
    // For a ball this is the exact outer radius. A rod's size is a full width, so its margin is
    // roomier than its stroke.
    const float margin = (shape.sizes.empty() ? 0 : shape.sizes[0] * placed.scale) + kOutlineWidth;
    for (const Vec2 point : placed.points) {
      bounds = {glm::min(bounds.min, point - margin), glm::max(bounds.max, point + margin)};
    }
  }
  return bounds;
}

Color Figure::Overlaid(Color color, float opacity) const {
  // The overlay's alpha is only the strength of the mix. The result keeps the colour's own alpha
  // times the opacity, so tinting never makes a shape more solid.
  return Lerp(color, overlay, overlay.a).WithAlpha(color.a * opacity);
}

void Figure::Draw(Painter& painter, SlotView view) const {
  if (Opacity() <= 0) return;
  const Painter::Scope scope(painter);
  painter.Fade(Opacity());
  // Turns pixels into figure units: at 4 pixels a unit, points may stray 0.055 units. A larger
  // figure therefore keeps more of its points.
  const float tolerance = kCurveTolerancePixels / painter.PixelsPerUnit();
  Placed placed;
  for (const Attachment& attachment : skin_->attachments) {
    if (!Place(attachment, view, placed)) continue;
    // Thinning follows placing because motion can bend a line that was straight at rest. Other
    // kinds keep every point, since each is a disc's centre or a taper's end.
    if (attachment.shape->IsPath()) placed.points = Thinned(placed.points, tolerance);
    Paint(painter, attachment, placed);
  }
}

void Figure::Paint(Painter& painter, const Attachment& attachment, const Placed& placed) const {
  const Shape& shape = *attachment.shape;
  const std::span<const Vec2> points = placed.points;
  // The flash is mixed in before the overlay, so a full overlay hides it.
  const auto area = [&](Color plain) {
    return Overlaid(Lerp(plain, flash, IsRim(shape) ? 0 : flash.a).WithAlpha(plain.a), placed.opacity);
  };
  const Color color = area(attachment.color);
  const Color outline = Overlaid(attachment.outline, placed.opacity);
  const float size = shape.sizes.empty() ? 0 : shape.sizes[0] * placed.scale;
  const auto discs = [&](float radius, Color fill) {
    for (const Vec2 centre : points) painter.Circle(centre, radius, fill);
  };
  const auto taper = [&](float margin, Color fill) {
    // The rim's margin is added unscaled, like the outline. With radii 3 and 2, a margin of 0.5
    // and a scale of 2, a sleeve's outline has radii 7.05 and 5.05 and its fill 6.5 and 4.5.
    if (IsRim(shape)) margin += shape.sizes[2];
    painter.Capsule(points[0], size + margin, points[1], shape.sizes[1] * placed.scale + margin, fill);
  };

  // Outlined kinds paint a wider copy in the outline colour, then fall through to their plain
  // twin, which covers its middle. A rod adds the outline twice because its size is a width; a
  // ball adds it once to a radius.
  switch (shape.kind) {
    case Primitive::shape: {
      // With an outline of 0.55 units this holds from about 3.3 pixels a unit upward, given an
      // opaque outline.
      const bool isEdgeHidden =
          painter.IsOpaque(outline) && kOutlineWidth * painter.PixelsPerUnit() >= kEdgeHidingPixels;
      painter.Polygon(points, area(attachment.color * kFootShade), color, !isEdgeHidden);
      painter.Polyline(points, kOutlineWidth, outline, true);
      break;
    }
    case Primitive::patch: painter.Polygon(points, color); break;
    case Primitive::rod: painter.Polyline(points, size + 2 * kOutlineWidth, outline); [[fallthrough]];
    case Primitive::line: painter.Polyline(points, size, color); break;
    case Primitive::ball: discs(size + kOutlineWidth, outline); [[fallthrough]];
    case Primitive::dot: discs(size, color); break;
    case Primitive::sleeve: taper(kOutlineWidth, outline); [[fallthrough]];
    case Primitive::limb: taper(0, color); break;
    case Primitive::ring:
      for (const Vec2 centre : points) painter.Ring(centre, size, shape.sizes[1] * placed.scale, color);
      break;
    case Primitive::glow:
      // Lights fade as the overlay takes over, and are gone when its alpha reaches 1.
      for (const Vec2 centre : points) painter.Glow(centre, size, color.Faded(1 - overlay.a));
      break;
    case Primitive::flare: {
      const Painter::Scope scope(painter);
      painter.SetBlend(BlendMode::Luminous);
      painter.Polygon(points, color.WithAlpha(0), color.Faded(1 - overlay.a));
      break;
    }
  }
}

void Figure::DrawTrails(Painter& painter, const AnimationState& state) const {
  const Control& strengths = pose_.controls[Pose::kTrail];
  if (std::ranges::max(strengths) <= 0) return;

  std::array<BoneFrames, kTrailSamples> past;
  std::array<Control, kTrailSamples> pastStrengths;
  for (int i = 0; i < kTrailSamples; ++i) {
    // Sample 0 is the present and the last lies about 0.106 seconds back. Each sample solves the
    // whole rig, which is why the strengths are checked first.
    const Pose pose = PoseOf(state, kTrailSeconds * static_cast<float>(i) / kTrailSamples);
    data_->rig->Solve(pose, data_->build, past[i]);
    pastStrengths[i] = pose.controls[Pose::kTrail];
  }

  const std::vector<int>& bones = data_->rig->Trails();
  // `trail` also indexes the four numbers of the trail control; `Rig` refuses more trails than
  // that.
  for (size_t trail = 0; trail < bones.size(); ++trail) {
    // Only the first trail follows the weapon; the others run from the bone's origin at the bare
    // width.
    const float reach = trail == 0 ? skin_->reach : 0;
    const float fullWidth = std::max(kBareTrailWidth, reach * kBladeTrailWidth);
    std::array<RibbonPoint, kTrailSamples> ribbon;
    size_t count = 0;
    // Stops at the first moment without strength, so an earlier swing is not joined to this one.
    for (int i = 0; i < kTrailSamples && pastStrengths[i][trail] > 0; ++i) {
      const float youth = 1 - static_cast<float>(i) / (kTrailSamples - 1);
      const float width = fullWidth * youth;
      // The centre moves outward as the ribbon narrows, which keeps its outer edge at the weapon's
      // tip. With a reach of 30, a width of 18.6 is centred at 20.7 and a width of 9.3 at 25.35;
      // both end at 30.
      const Vec2 position = past[i][bones[trail]].Apply({0, std::max(0.0f, reach - width / 2)});
      // A limb at rest yields a single point, and so no ribbon.
      if (count > 0 && glm::distance(position, ribbon[count - 1].position) < kMinTrailStep) continue;
      const Color color = Lerp(data_->color, Color::White(), youth * youth * 0.8f);
      // Today's strength fades the whole ribbon at once, and is already full at 0.5; past
      // strengths only decide where the ribbon ends.
      const float opacity = Clamp01(2 * strengths[trail]) * std::sqrt(youth) * 0.85f;
      ribbon[count++] = {position, width * data_->build.size, Overlaid(color, opacity)};
    }
    if (count > 1) painter.Ribbon({ribbon.data(), count}, 0.25f);
  }
}

}  // namespace ink
