#pragma once

#include <optional>

#include "platform/effects/Graphic.h"
#include "platform/render/Sprite.h"

namespace ink {

/// A sprite at its own size or at its node's: stretched, nine-sliced if it has borders, or tiled and
/// scrolling.
class SpriteRenderer : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  bool flipX = false;
  bool flipY = false;
  Vec2 scroll{0};         ///< Units a second.
  Vec2 textureOffset{0};  ///< In tiles. A growing offset moves the picture left and down.

  /// Where it draws, in its node's space.
  Rect Bounds() const;

  void Load(TemplateReader& reader) override;

 private:
  void Paint(Painter& painter) override;

  std::optional<float> width_;
  std::optional<Vec2> tileSize_;
  bool usesNodePivot_ = false;
};

}  // namespace ink
