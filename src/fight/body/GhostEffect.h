#pragma once

#include <array>

#include "platform/render/Drawable.h"

namespace ink {

/// The streaks that a fighter leaves behind while it lunges or is thrown. It sits on the fighter's own node.
class GhostEffect : public Drawable {
 public:
  void RunGhostFx(Color color);
  /// The streaks already drawn fade by themselves.
  void StopGhostFx() { isRunning_ = false; }
  /// Decides which fighter is drawn in front: one that reels goes behind its attacker.
  void SetSprSortingOrder(int order);

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  static constexpr size_t kRememberedFrames = 9;

  void LateUpdate() override;

  Handle<Sorted> figure_;
  /// Where the fighter was, newest first.
  std::array<Vec2, kRememberedFrames> path_{};
  Color color_;
  float strength_ = 0;
  bool isRunning_ = false;
};

}  // namespace ink
