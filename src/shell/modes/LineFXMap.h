#pragma once

#include <span>
#include <vector>

#include "platform/render/Drawable.h"

namespace ink {

/// The road that winds through a chapter's levels, gilded between those that are completed.
class LineFXMap : public Drawable {
 public:
  void OnShow(std::span<const Vec2> levels, int completed);
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> lineDF;
  /// How many points of the road are gilded.
  size_t lineHL = 0;
};

}  // namespace ink
