#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>

namespace ink {
namespace {

// Room for a busy fight, so that none has to grow the lists.
constexpr size_t kPoints = 1 << 16;
constexpr size_t kIndices = 4 * kPoints;
constexpr size_t kBatches = 256;
constexpr size_t kOutlinePoints = 512;
constexpr size_t kCovers = 16;

/// A cover smaller than this share of its clip is drawn over what it hides.
constexpr float kLeastCover = 1.0f / 8;
/// The parts into which covers may cut one batch's clip.
constexpr size_t kMostParts = 8;
/// A run of plain triangles is drawn apart when it fills this many pixels or more: fewer would not pay for
/// the draw calls.
constexpr float kLeastPlainPixels = 1 << 17;

/// What a run of triangles needs of the device, from the most to the least.
enum Kind { kTextured, kPlain, kOpaque };

/// Plain triangles sample the top left texel, which every texture keeps white.
bool CanShare(const Texture* a, const Texture* b) { return a == b || !a || !b; }

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

/// The upright rectangles, in no particular order, that are left in view.
class Parts {
 public:
  explicit Parts(const Rect& whole) { Add(whole); }

  /// Takes `hidden` out of every part, unless that would make too many.
  void Remove(const Rect& hidden) {
    Parts cut;
    for (const Rect& part : *this) {
      const Rect inside = part.Intersection(hidden);
      if (inside.IsEmpty()) {
        if (!cut.Add(part)) return;
        continue;
      }
      const bool added = cut.Add({part.min, {part.max.x, inside.min.y}}) &&
                         cut.Add({{part.min.x, inside.max.y}, part.max}) &&
                         cut.Add({{part.min.x, inside.min.y}, {inside.min.x, inside.max.y}}) &&
                         cut.Add({{inside.max.x, inside.min.y}, {part.max.x, inside.max.y}});
      if (!added) return;
    }
    *this = cut;
  }

  const Rect* begin() const { return parts_.data(); }
  const Rect* end() const { return parts_.data() + count_; }
  size_t size() const { return count_; }

 private:
  Parts() = default;

  /// False when there is no room.
  bool Add(const Rect& part) {
    if (part.IsEmpty()) return true;
    if (count_ == kMostParts) return false;
    parts_[count_++] = part;
    return true;
  }

  std::array<Rect, kMostParts> parts_;
  size_t count_ = 0;
};

}  // namespace

DrawList::DrawList() {
  points.reserve(kPoints);
  indices.reserve(kIndices);
  batches.reserve(kBatches);
  outline.reserve(kOutlinePoints);
  corners.reserve(kOutlinePoints);
  covers_.reserve(kCovers);
  draws_.reserve(kBatches);
  runs_.reserve(kBatches);
  shownIndices_.reserve(kIndices);
}

void DrawList::Clear() {
  points.clear();
  indices.clear();
  batches.clear();
  covers_.clear();
  draws_.clear();
  isBatchClosed_ = false;
}

void DrawList::Use(const Texture* texture, const Rect& clip) {
  if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
  if (batches.empty() || isBatchClosed_ || batches.back().clip != clip ||
      !CanShare(batches.back().texture, texture)) {
    batches.push_back({texture, clip, points.size(), indices.size()});
  } else if (texture) {
    batches.back().texture = texture;
  }
  isBatchClosed_ = false;
}

void DrawList::Hide(const Rect& area, const Rect& clip) {
  const Rect hidden = area.Intersection(clip);
  if (hidden.IsEmpty()) return;
  const auto isInside = [&](const Batch& batch) {
    return batch.clip.IsEmpty() || batch.clip.Intersection(hidden) == batch.clip;
  };
  if (std::ranges::all_of(batches, isInside)) return Clear();
  if (Area(hidden) < kLeastCover * Area(clip)) return;
  covers_.push_back({hidden, indices.size()});
  // A cover must fall between batches, so that each is drawn wholly before or after it.
  isBatchClosed_ = true;
}

void DrawList::Finish() {
  draws_.clear();
  shownIndices_.clear();
  for (size_t i = 0; i < batches.size(); ++i) {
    const bool isLast = i + 1 == batches.size();
    AddRuns(batches[i], isLast ? indices.size() : batches[i + 1].firstIndex,
            isLast ? points.size() : batches[i + 1].firstPoint);
  }
}

void DrawList::AddRuns(const Batch& batch, size_t end, size_t pointEnd) {
  if (end == batch.firstIndex || batch.clip.IsEmpty()) return;
  // Plain triangles take the white corner at the top left of the page.
  runs_.clear();
  for (size_t t = batch.firstIndex; t + 2 < end; t += 3) {
    const Point& a = points[batch.firstPoint + indices[t]];
    const Point& b = points[batch.firstPoint + indices[t + 1]];
    const Point& c = points[batch.firstPoint + indices[t + 2]];
    const bool isPlain = a.uv == Vec2(0) && b.uv == Vec2(0) && c.uv == Vec2(0);
    const bool isOpaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    const int kind = !isPlain ? kTextured : isOpaque ? kOpaque : kPlain;
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    const float pixels = std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    if (!runs_.empty() && runs_.back().kind == kind) {
      runs_.back().end = t + 3;
      runs_.back().pixels += pixels;
    } else {
      runs_.push_back({t + 3, kind, pixels});
    }
  }
  // Small runs go in with their neighbours: opaque ones as plain, and plain ones as textured.
  for (const int kind : {kOpaque, kPlain}) {
    size_t kept = 0;
    for (Run run : runs_) {
      if (run.kind == kind && run.pixels < kLeastPlainPixels) run.kind = kind - 1;
      if (kept > 0 && runs_[kept - 1].kind == run.kind) {
        runs_[kept - 1].end = run.end;
        runs_[kept - 1].pixels += run.pixels;
      } else {
        runs_[kept++] = run;
      }
    }
    runs_.resize(kept);
  }
  size_t first = batch.firstIndex;
  for (const Run& run : runs_) {
    AddDraws(batch, first, run.end, pointEnd, batch.texture && run.kind != kTextured, run.kind == kOpaque);
    first = run.end;
  }
}

void DrawList::AddDraws(const Batch& batch, size_t first, size_t end, size_t pointEnd, bool isPlain,
                        bool isOpaque) {
  const Draw whole{isPlain ? nullptr : batch.texture, batch.clip, isOpaque, batch.firstPoint,
                   pointEnd - batch.firstPoint,       &indices,   first,    end - first};

  Parts parts(batch.clip);
  for (const Cover& cover : covers_) {
    if (cover.firstIndex >= end) parts.Remove(cover.area);
  }
  if (parts.size() == 1 && *parts.begin() == batch.clip) return draws_.push_back(whole);

  // Each part is drawn with the triangles that reach it. The parts do not overlap, so none is drawn twice.
  for (const Rect& part : parts) {
    const size_t shownFirst = shownIndices_.size();
    for (size_t t = first; t + 2 < end; t += 3) {
      const Vec2 a = points[batch.firstPoint + indices[t]].position;
      const Vec2 b = points[batch.firstPoint + indices[t + 1]].position;
      const Vec2 c = points[batch.firstPoint + indices[t + 2]].position;
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      if (bounds.Intersection(part).IsEmpty()) continue;
      shownIndices_.insert(shownIndices_.end(), indices.begin() + t, indices.begin() + t + 3);
    }
    if (shownIndices_.size() == shownFirst) continue;
    Draw draw = whole;
    draw.clip = part;
    draw.source = &shownIndices_;
    draw.firstIndex = shownFirst;
    draw.indexCount = shownIndices_.size() - shownFirst;
    draws_.push_back(draw);
  }
}

}  // namespace ink
