#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Rig.h"

namespace ink {

struct Shape;

/// A shape as one figure wears it.
struct Attachment {
  std::shared_ptr<const Shape> shape;
  Color color;
  Color outline;
  float scale = 1;
};

/// One outfit of a skeleton.
struct Skin {
  std::string name;
  std::vector<Attachment> attachments;  ///< Back to front.
  /// How far the weapon extends from the rig's first trail bone.
  float reach = 0;
};

/// Everything that the figures of one character share. It has at least one skin.
struct SkeletonData {
  std::string name;
  std::shared_ptr<const Rig> rig;
  Build build;
  AnimationSet animations;
  std::vector<Skin> skins;
  Color color;  ///< Of its trails.

  /// Throws `ContentError` if there is no such skin.
  const Skin& GetSkin(std::string_view skinName) const;
};

}  // namespace ink
