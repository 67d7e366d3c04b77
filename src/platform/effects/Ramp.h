#pragma once

#include <initializer_list>
#include <vector>

#include "platform/base/FromText.h"
#include "platform/base/Random.h"

namespace ink {

/// Numbers to pick from at random, written "least most" or as one number.
struct FloatRange {
  float min = 0;
  float max = 0;

  float Pick() const { return min == max ? min : Random::Cosmetic().Range(min, max); }
};

inline bool FromText(std::string_view text, FloatRange& value) {
  Vec2 ends;
  if (!FromText(text, ends)) return false;
  value = {ends.x, ends.y};
  return true;
}

/// A value that changes from 0 to 1 through evenly spaced stops, written as a list of them: "0 1 1 0".
template <class T>
struct Ramp {
  Ramp(std::initializer_list<T> stops) : stops(stops) {}

  T At(float t) const {
    if (stops.size() == 1) return stops[0];
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), stops.size() - 2);
    return Lerp(stops[index], stops[index + 1], place - static_cast<float>(index));
  }

  std::vector<T> stops;  ///< Never empty.
};

template <class T>
bool FromText(std::string_view text, Ramp<T>& value) {
  return !Split(text, " \t\r\n,").empty() && FromText(text, value.stops);
}

}  // namespace ink
