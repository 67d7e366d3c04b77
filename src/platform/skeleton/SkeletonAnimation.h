#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/AnimationState.h"

namespace ink {

class Figure;
struct SkeletonData;
struct Skin;

/// An animated skeleton, in the world or inside the UI, with its origin at the node's. A frame only
/// advances the clocks of its tracks; bones are posed when somebody draws it or asks where one is.
/// Mirror it with a negative x scale on the node. Attributes: `speed`, `unscaledTime`, `tint`.
class SkeletonAnimation : public Drawable {
 public:
  float speed = 1;
  bool unscaledTime = false;
  Color tint{1, 1, 1, 1};
  /// Every colour is moved toward this one by its alpha: 1 gives a flat silhouette.
  Color overlay{1, 1, 1, 0};
  bool greyed = false;

  SkeletonAnimation();
  ~SkeletonAnimation() override;

  /// Shows another skeleton, in its first skin. Tracks go on with its animations of the same names.
  void SetData(std::shared_ptr<const SkeletonData> data);
  /// Null until `SetData`.
  const SkeletonData* GetData() const { return data_.get(); }
  /// Throws `ContentError` if the skeleton has no such skin. Tracks and callbacks are kept.
  void SetSkin(std::string_view name);
  std::string_view SkinName() const;

  /// The tracks, their queues and their callbacks.
  AnimationState& State() { return state_; }
  const AnimationState& State() const { return state_; }

  /// Where a bone's joint is now. Both throw `ContentError` if the rig has no such bone.
  Vec2 BoneLocalPosition(std::string_view bone);
  Vec2 BoneWorldPosition(std::string_view bone);

  /// Fills the figure's outlines with `color`, by its alpha. That holds for `hold` seconds, and then dies
  /// away over `fade`.
  void Flash(Color color, float fade, float hold = 0);

  void Load(TemplateReader& reader) override;
  void Update() override;
  void Draw(Painter& painter) override;

 private:
  void FeelWind(float seconds);

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  AnimationState state_;
  std::unique_ptr<Figure> figure_;
  float clock_ = 0;
  std::optional<Vec2> lastPosition_;
  /// The node's velocity in its own space, as cloth feels it: late, and swinging past.
  Vec2 drift_{0, 0};
  Vec2 driftRate_{0, 0};
  Color flash_{1, 1, 1, 0};
  float flashFade_ = 0;
  float flashLeft_ = 0;
};

}  // namespace ink
