#include "platform/render/DrawList.h"

namespace ink {
namespace {

// Room for a busy fight, so that none has to grow the lists.
constexpr size_t kPoints = 1 << 16;
constexpr size_t kIndices = 4 * kPoints;
constexpr size_t kBatches = 256;
constexpr size_t kOutlinePoints = 512;

/// Plain triangles sample the top left texel, which every texture keeps white.
bool CanShare(const Texture* a, const Texture* b) { return a == b || !a || !b; }

}  // namespace

DrawList::DrawList() {
  points.reserve(kPoints);
  indices.reserve(kIndices);
  batches.reserve(kBatches);
  outline.reserve(kOutlinePoints);
  corners.reserve(kOutlinePoints);
}

void DrawList::Clear() {
  points.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Use(const Texture* texture, const Rect& clip) {
  if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
  if (batches.empty() || batches.back().clip != clip || !CanShare(batches.back().texture, texture)) {
    batches.push_back({texture, clip, points.size(), indices.size()});
  } else if (texture) {
    batches.back().texture = texture;
  }
}

}  // namespace ink
