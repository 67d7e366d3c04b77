/*
 * Reads a list of layer numbers into a mask, so "8 10" sets bits 8 and 10; on failure `value`
 * stays unchanged.
 */
#include "platform/physics/LayerMask.h"

#include <vector>

#include "platform/base/FromText.h"

namespace ink {

bool FromText(std::string_view text, LayerMask& value) {
  std::vector<int> layers;
  if (!FromText(text, layers)) return false;
  LayerMask mask;
  for (const int layer : layers) {
    // `Of` wraps its argument, so 32 would otherwise pass as layer 0.
    if (layer < 0 || layer >= LayerMask::kLayerCount) return false;
    mask = mask | LayerMask::Of(layer);
  }
  value = mask;
  return true;
}

}  // namespace ink
