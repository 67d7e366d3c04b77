#pragma once

#include <optional>

namespace ink {

class Node;
class TemplateReader;

/// The time that an effect runs on: the game's in the world, and unscaled time on a canvas, so that a menu
/// stays alive in a pause. The attribute `unscaled` decides otherwise.
class EffectClock {
 public:
  void Load(const TemplateReader& reader);

  /// Starts from zero. Call it when the effect is enabled.
  void Restart(const Node& node);

  /// Adds this frame's time, and returns it.
  float Tick();

  float Elapsed() const { return static_cast<float>(elapsed_); }

 private:
  std::optional<bool> wantsUnscaled_;
  bool unscaled_ = false;
  double elapsed_ = 0;
};

}  // namespace ink
