#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ink {

/// An orthographic view of the world, centred on its node and turned with it. The one enabled last is
/// the main camera; with none, the world is seen in canvas units about the origin.
/// Attributes: `orthographicSize`, `background`.
class Camera : public Component {
 public:
  float orthographicSize = 100;  ///< Half the height of the view, in world units.
  Color background{0.07f, 0.063f, 0.11f, 1};

  /// Null when no camera is enabled.
  static Camera* Main();

  /// Half the width and height of the view, in world units.
  Vec2 HalfExtents() const;
  Affine WorldToCanvas() const;
  Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvas().Apply(point); }
  Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvas().Inverse().Apply(point); }

  void Load(TemplateReader& reader) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ink
