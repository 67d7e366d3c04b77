#pragma once

#include <cstdint>
#include <string_view>

namespace ink {

/// A set of the 32 node layers. Content lists the layers by number: "8 10".
struct LayerMask {
  static constexpr int kLayerCount = 32;

  static constexpr LayerMask Of(int layer) { return {1u << (layer & (kLayerCount - 1))}; }

  constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

bool FromText(std::string_view text, LayerMask& value);

}  // namespace ink
