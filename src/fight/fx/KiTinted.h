#pragma once

#include "platform/base/Color.h"

namespace ink {

/// A component of an effect or a skill that wants the colour of the fighter who spawns it.
class KiTinted {
 public:
  virtual ~KiTinted() = default;

  virtual void SetKiTint(Color color) = 0;
};

}  // namespace ink
