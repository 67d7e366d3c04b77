#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ink {

/// Narrows to 32 bits, stopping at the limits instead of wrapping.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

/// Toward zero, saturating; not-a-number gives 0.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Half to even, saturating.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace ink
