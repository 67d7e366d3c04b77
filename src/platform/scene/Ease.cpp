/*
 * Picks a family's curve from a table and reflects it as the enumerator asks. The arithmetic
 * relies on `Ease` listing Linear first, then In, Out and InOut of each family in table order.
 */
#include "platform/scene/Ease.h"

#include <array>
#include <cmath>

#include "platform/base/Math.h"

namespace ink {
namespace {

// Four parabolas meet at zero height, at x = 1, 2 and 2.5, so the largest is the one whose span
// holds x. At t = 0.5, x is 1.375 and the second gives 0.25 - 0.015625 = 0.234375.
float Bounce(float t) {
  constexpr float kWidth = 2.75f;
  const auto arc = [x = (1 - t) * kWidth](float middle, float height) {
    return height - (x - middle) * (x - middle);
  };
  return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

// The "in" form of each family, in the order of `Ease`; the other two forms are its reflections.
constexpr std::array<float (*)(float), 10> kCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends return early because some curves miss them: the exponential one gives 2^-10 at 0, not
  // 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutQuad is 5, so its index is 4: family 4 / 3 = 1 (quadratic), form 4 % 3 = 1 (out).
  const auto index = static_cast<size_t>(ease) - 1;
  const auto in = kCurves[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace ink
