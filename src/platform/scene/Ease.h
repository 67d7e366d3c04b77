#pragma once

#include "platform/base/Enum.h"

namespace ink {

INK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
         InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
         OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
         OutBounce, InOutBounce);

/// Maps progress in [0, 1] through the curve; 0 and 1 map to themselves exactly.
float Evaluate(Ease ease, float t);

}  // namespace ink
