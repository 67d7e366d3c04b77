#pragma once

#include <vector>

#include "platform/effects/Band.h"

namespace ink {

/// A band along the way that its node has just travelled through the world. It starts afresh when enabled.
class TrailRenderer : public Band {
 public:
  float time = 0.25f;  ///< How long a stretch of it stays.

  TrailRenderer();

  /// Call it after a jump that should leave no streak.
  void Clear() { marks_.clear(); }

  void Load(TemplateReader& reader) override;

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  void OnEnable() override;
  void Advance(float seconds) override;
  void Paint(Painter& painter) override;

  std::vector<Mark> marks_;  ///< Oldest first.
};

}  // namespace ink
