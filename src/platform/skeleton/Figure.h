#pragma once

#include "platform/base/Color.h"
#include "platform/skeleton/ShapeMotion.h"
#include "platform/skeleton/SkeletonData.h"

namespace ink {

class AnimationState;
class Painter;

/// A skeleton in one skin and one pose, ready to be drawn. The data and the skin must outlive it.
class Figure {
 public:
  Breeze breeze;
  /// Every colour is moved toward this one by its alpha.
  Color overlay{1, 1, 1, 0};
  /// The same for the areas alone: outlines and rims keep their colours, so the figure keeps its drawing.
  Color flash{1, 1, 1, 0};

  /// It starts in the setup pose.
  Figure(const SkeletonData& data, const Skin& skin);

  void SetSkin(const Skin& skin) { skin_ = &skin; }
  void SetPose(const Pose& pose);
  /// Takes the pose that the tracks give now.
  void Follow(const AnimationState& state);

  Vec2 BonePosition(int bone) const { return frames_[bone].origin; }
  float Opacity() const { return Clamp01(pose_.controls[Pose::kAlpha][0]); }
  /// The box around what `Draw` draws, lights aside.
  Rect Bounds(SlotView view) const;

  void Draw(Painter& painter, SlotView view) const;
  /// Draws the paths that striking limbs and weapons have just swept.
  void DrawTrails(Painter& painter, const AnimationState& state) const;
  /// How fast the bone that carries the cloth has lately been moving within the figure.
  Vec2 ClothVelocity(const AnimationState& state) const;

 private:
  struct Placed;

  Pose PoseOf(const AnimationState& state, float secondsAgo) const;
  bool Place(const Attachment& attachment, SlotView view, Placed& placed) const;
  void Paint(Painter& painter, const Attachment& attachment, const Placed& placed) const;
  Color Overlaid(Color color, float opacity) const;

  const SkeletonData* data_;
  const Skin* skin_;
  Pose pose_;
  BoneFrames frames_;
};

}  // namespace ink
