/*
 * Reads a skeleton's bones and slots from data, and turns poses into bone frames. Bones are stored
 * with parents before children, so solving is one forward pass. An arm or leg takes three
 * neighbouring entries, which are solved together from the place its end should reach. Bones are
 * first solved at size 1 and unrolled; the figure's size, roll and turn are applied to all of them
 * at the end.
 */
#include "platform/skeleton/Rig.h"

#include "platform/base/Data.h"

namespace ink {
namespace {

constexpr int kChannels = std::tuple_size_v<Control>;
constexpr float kUpright = 90;
/// A limb may overreach by this much, which keeps a foot planted and sharpens a strike.
constexpr float kMaxStretch = 1.15f;
/// A figure that turns about the vertical never gets thinner than this.
constexpr float kEdgeOnWidth = 0.45f;

template <class Range, class NameOf>
std::optional<int> IndexOf(const Range& items, std::string_view name, NameOf nameOf) {
  const auto found = std::ranges::find(items, name, nameOf);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

// `direction` must have unit length, since `scale` alone is meant to set the length of the axes.
Affine FrameAlong(Vec2 origin, Vec2 direction, Vec2 scale) {
  return {-Perpendicular(direction) * scale.x, direction * scale.y, origin};
}

// Stretches the bone so that its tip lands exactly on `to`: a bone of length 10 spanning 11.5 gets
// a length factor of 1.15.
Affine FrameBetween(Vec2 from, Vec2 to, float restLength, float width) {
  return FrameAlong(from, Normalized(to - from), {width, glm::distance(from, to) / restLength});
}

Affine WholeFigure(const Control& spin, Vec2 pivot, float size) {
  const float facing = Direction(spin[1]).x;
  // A turn of 80 degrees would leave a width of 0.17 and is held at 0.45; at 100 degrees it is
  // -0.45. The figure thus flips to its mirror image without collapsing into a line.
  const float width = std::copysign(std::max(std::abs(facing), kEdgeOnWidth), facing);
  // The pivot lands on `pivot * size` whatever the roll. Without roll or turn, every point is
  // simply multiplied by the size, so the ground stays at zero.
  return Affine::From(pivot * size, spin[0], Vec2(width, 1) * size) * Affine::From(-pivot);
}

}  // namespace

Rig::Rig(const Data& data) {
  rest_.controls[Pose::kAlpha][0] = 1;
  // A channel's index is its control times four plus its place in the control. Both numbers of the
  // spin are angles.
  angles_.set(Pose::kSpin * kChannels).set(Pose::kSpin * kChannels + 1);
  // Bones come first, because slots, trails, pivot and cloth look them up by name.
  for (const Data& bone : data["bones"].Members()) AddBone(bone);
  for (const Data& slot : data["slots"].Members()) {
    slots_.push_back({slot.Key(), RequireBone(slot["bone"]), slot.Get("view", SlotView::Figure)});
  }
  for (const Data& bone : data["trails"].Items()) trails_.push_back(RequireBone(bone));
  if (trails_.size() > kChannels) data["trails"].Fail("too many trails");
  pivotBone_ = RequireBone(data["pivot"]);
  clothBone_ = RequireBone(data["cloth"]);
}

void Rig::AddBone(const Data& data) {
  Bone bone;
  bone.name = data.Key();
  data.Read("group", bone.group);
  data.Read("drive", bone.drive);
  data.Read("at", bone.at);
  data.Read("length", bone.length);
  // Looked up before this bone is added, so a parent, or a bone to grip, always has a lower index
  // and is solved earlier.
  if (const Data* parent = data.Find("parent")) bone.parent = RequireBone(*parent);
  if (const Data* grips = data.Find("grips")) bone.grips = RequireBone(*grips);
  if (bone.drive != Drive::Follow) {
    // `controls_` starts with the shared names in the order of `Pose::Shared`, so its indices are
    // those of `Pose::controls`. That leaves room for 12 steered bones.
    bone.control = static_cast<int>(controls_.size());
    controls_.push_back(bone.name);
    if (controls_.size() > Pose::kMaxControls) data.Fail("too many steered bones");
  }
  bones_.push_back(bone);

  if (bone.drive == Drive::Reach || bone.drive == Drive::Plant) {
    if (bone.length <= 0) data.Fail("a limb needs a length");
    const auto [lower, end] = data["joints"].As<std::array<std::string, 2>>();
    // The lower bone and the end must directly follow the upper one, as `SolveLimb` writes to the
    // next two indices. Both halves have the same length.
    bones_.push_back({.name = lower, .group = bone.group, .drive = Drive::Solved, .length = bone.length});
    bones_.push_back({.name = end, .group = data.Get("endGroup", bone.group), .drive = Drive::Solved});
    rest_.controls[bone.control][3] = 1;
    // Number 2 is the direction of the hand or foot. Number 0 is an angle only for an arm; for a
    // leg it is the foot's x.
    angles_.set(bone.control * kChannels + 2).set(bone.control * kChannels, bone.drive == Drive::Reach);
  }
  if (bones_.size() > kMaxBones) data.Fail("too many bones");
}

int Rig::RequireBone(const Data& name) const {
  const std::optional<int> bone = FindBone(name.As<std::string>());
  if (!bone) name.Fail("unknown bone");
  // Relies on `Fail` not returning.
  return *bone;
}

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexOf(bones_, name, &Bone::name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexOf(slots_, name, &Slot::name); }

std::optional<int> Rig::FindControl(std::string_view name) const {
  return IndexOf(controls_, name, std::identity());
}

Build Rig::ReadBuild(const Data& data) const {
  Build build;
  data.Read("size", build.size);
  // Every bone looks up its group's name, so one entry resizes the whole group.
  for (size_t i = 0; i < bones_.size(); ++i) data.Read(bones_[i].group, build.scales[i]);
  return build;
}

void Rig::Solve(const Pose& pose, const Build& build, BoneFrames& frames) const {
  const int count = static_cast<int>(bones_.size());
  for (int i = 0; i < count; ++i) {
    const Bone& bone = bones_[i];
    // Already filled in by the limb that owns it, at a lower index.
    if (bone.drive == Drive::Solved) continue;
    const Affine parent = bone.parent < 0 ? Affine() : frames[bone.parent];
    const Vec2 tip(0, bone.parent < 0 ? 0 : bones_[bone.parent].length);
    // A leg's `at` belongs to its foot, so it is left out of the hip's position here and used in
    // `SolveLimb`.
    Vec2 start = parent.Apply(bone.drive == Drive::Plant ? tip : tip + bone.at);
    if (bone.drive == Drive::Reach || bone.drive == Drive::Plant) {
      SolveLimb(i, start, pose, build, frames);
      continue;
    }
    const Control control = bone.control < 0 ? Control{} : pose.controls[bone.control];
    Vec2 direction = Normalized(parent.y);
    if (bone.drive == Drive::Move) start += Vec2(control[0], control[1]) * build.scales[i].y;
    // A turn ignores the parent's direction, while a bend adds to it: under a parent at 90
    // degrees, a bend of 20 gives 110.
    if (bone.drive == Drive::Turn) direction = Direction(kUpright + control[0]);
    if (bone.drive == Drive::Bend) direction = Direction(AngleOf(direction) + control[0]);
    frames[i] = FrameAlong(start, direction, build.scales[i]);
  }

  // Computed before the loop, which overwrites the pivot bone's own frame.
  const Affine whole = WholeFigure(pose.controls[Pose::kSpin], frames[pivotBone_].origin, build.size);
  for (int i = 0; i < count; ++i) frames[i] = whole * frames[i];
}

void Rig::SolveLimb(int index, Vec2 start, const Pose& pose, const Build& build, BoneFrames& frames) const {
  const Bone& bone = bones_[index];
  const Control& control = pose.controls[bone.control];
  const Vec2 scale = build.scales[index];
  const float half = bone.length * scale.y;
  const bool isLeg = bone.drive == Drive::Plant;

  // A leg's target does not depend on `start`, so the foot stays put while the hips move. An arm's
  // target is measured from the shoulder, where a share of 1 is the full length of both halves.
  Vec2 target = isLeg ? Vec2(control[0], control[1]) * scale.y + bone.at * scale.x
                      : start + Direction(control[0]) * (control[1] * 2 * half);
  if (bone.grips >= 0) {
    const Control& grip = pose.controls[Pose::kGrip];
    // Slides the hand toward a point on the held bone, by the firmness of the grip.
    target = Lerp(target, frames[bone.grips].Apply({0, grip[1]}), Clamp01(grip[0]));
  }

  const Vec2 direction = Normalized(target - start);
  // A target beyond 1.15 times the full length is not reached; the limb stops short in its
  // direction.
  const float span = std::min(glm::distance(start, target), 2 * half * kMaxStretch);
  // The height of a triangle with two equal sides: halves of 10 spanning 12 put the joint 8 off
  // the line. At 20 or more the root is held at zero and the limb is straight. The control's sign
  // picks the side and its size the share of the bend.
  const float bulge = std::sqrt(std::max(0.0f, half * half - span * span / 4)) * control[3];
  // Opposite signs make the same control value bend knees and elbows to opposite sides.
  const Vec2 joint = start + direction * (span / 2) + Perpendicular(direction) * (isLeg ? bulge : -bulge);
  const Vec2 end = start + direction * span;

  frames[index] = FrameBetween(start, joint, bone.length, scale.x);
  frames[index + 1] = FrameBetween(joint, end, bone.length, scale.x);
  // The hand or foot points in a direction of its own, whatever the angle of the limb.
  frames[index + 2] = FrameAlong(end, Direction(control[2]), build.scales[index + 2]);
}

}  // namespace ink
