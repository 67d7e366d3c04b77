#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/skeleton/Pose.h"

namespace ink {

class Data;

/// How a bone is steered, and what the numbers of its control are:
/// - `Follow`: it keeps its parent's direction, and has no control.
/// - `Move`: x, y.
/// - `Turn`: degrees from upright.
/// - `Bend`: degrees from its parent's direction.
/// - `Reach`, an arm: direction, share of its full length, direction of the hand, side of the elbow.
/// - `Plant`, a leg: x and y of the foot, direction of the foot, side of the knee.
/// - `Solved`: the second bone or the end of a limb.
INK_ENUM(Drive, Follow, Move, Turn, Bend, Reach, Plant, Solved);

/// The views in which a slot is drawn.
INK_ENUM(SlotView, Figure, Portrait, Both);

/// A bone points along its own +y, and starts at its parent's tip.
struct Bone {
  std::string name;
  std::string group;  ///< Bones of a group are resized together by a `Build`.
  Drive drive = Drive::Follow;
  int parent = -1;
  int control = -1;
  int grips = -1;  ///< The bone that this arm can take hold of.
  Vec2 at{0};      ///< From the parent's tip; for a leg, from the ground to the ankle.
  float length = 0;
};

/// A place on a bone where shapes can hang. Slots are drawn in the rig's order.
struct Slot {
  std::string name;
  int bone = 0;
  SlotView view = SlotView::Figure;
};

inline constexpr int kMaxBones = 24;

/// Where every bone is, from its own space to the figure's.
using BoneFrames = std::array<Affine, kMaxBones>;

/// The proportions of one figure.
struct Build {
  float size = 1;
  /// Width and length of each bone, as factors.
  std::array<Vec2, kMaxBones> scales;

  Build() { scales.fill(Vec2(1)); }
};

/// The bones and slots that a family of figures shares. It turns a pose into the places of the bones.
class Rig {
 public:
  explicit Rig(const Data& data);

  const std::vector<Bone>& Bones() const { return bones_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  /// The bones that can leave a trail, in the order of the trail control's numbers.
  const std::vector<int>& Trails() const { return trails_; }
  /// The bone whose movement stirs cloth.
  int ClothBone() const { return clothBone_; }
  const Pose& RestPose() const { return rest_; }
  /// The numbers of a pose that are angles.
  const ChannelSet& Angles() const { return angles_; }

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  std::optional<int> FindControl(std::string_view name) const;

  /// Reads `size`, and [width, length] for any of the bones' groups.
  Build ReadBuild(const Data& data) const;

  void Solve(const Pose& pose, const Build& build, BoneFrames& frames) const;

 private:
  void AddBone(const Data& data);
  int RequireBone(const Data& name) const;
  void SolveLimb(int index, Vec2 start, const Pose& pose, const Build& build, BoneFrames& frames) const;

  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<std::string> controls_{"spin", "alpha", "grip", "trail"};
  std::vector<int> trails_;
  int pivotBone_ = 0;
  int clothBone_ = 0;
  Pose rest_;
  ChannelSet angles_;
};

}  // namespace ink
