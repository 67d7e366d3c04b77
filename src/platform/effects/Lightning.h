#pragma once

#include <cstdint>

#include "platform/effects/LineRenderer.h"

namespace ink {

/// A forked bolt along a line, struck afresh several times a second for as long as it is enabled.
class Lightning : public LineRenderer {
 public:
  Lightning();

  void Load(TemplateReader& reader) override;

 private:
  void OnEnable() override;
  void Paint(Painter& painter) override;
  void Strike(Painter& painter, Rng& chance, Vec2 from, Vec2 to, bool isFork);

  float jitter_ = 6;
  float segment_ = 9;
  float rate_ = 20;
  int forks_ = 2;
  std::uint64_t seed_ = 0;
};

}  // namespace ink
