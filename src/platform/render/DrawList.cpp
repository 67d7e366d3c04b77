#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>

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
  bounds_.reserve(kBatches);
  callOf_.reserve(kBatches);
  calls_.reserve(kBatches);
  joined_.reserve(kBatches);
  joinedIndices_.reserve(kIndices);
}

void DrawList::Clear() {
  points.clear();
  indices.clear();
  batches.clear();
  covers_.clear();
  draws_.clear();
  isBatchClosed_ = false;
  shades_ = 0;
  shadeIndex_ = 0;
  drawsUnderShade_ = 0;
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

void DrawList::Shade() {
  ++shades_;
  shadeIndex_ = indices.size();
  // The shade starts a batch, so that the draws under it end before it.
  isBatchClosed_ = true;
}

void DrawList::Finish() {
  draws_.clear();
  shownIndices_.clear();
  size_t shadeDraw = std::numeric_limits<size_t>::max();
  for (size_t i = 0; i < batches.size(); ++i) {
    if (shades_ > 0 && batches[i].firstIndex >= shadeIndex_) shadeDraw = std::min(shadeDraw, draws_.size());
    const bool isLast = i + 1 == batches.size();
    AddRuns(batches[i], isLast ? indices.size() : batches[i + 1].firstIndex,
            isLast ? points.size() : batches[i + 1].firstPoint);
  }
  Join(std::min(shadeDraw, draws_.size()));
}

void DrawList::Join(size_t shadeDraw) {
  drawsUnderShade_ = shadeDraw;
  bounds_.clear();
  for (const Draw& draw : draws_) {
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const int index : draw.Indices()) {
      const Vec2 at = points[draw.firstPoint + index].position;
      least = glm::min(least, at);
      most = glm::max(most, at);
    }
    bounds_.push_back(Rect{least, most}.Intersection(draw.clip));
  }
  // A draw joins the first call that takes the same texture, clip and blend, and after which nothing drawn
  // before it overlaps it: it is then drawn before what comes later, and not a pixel changes. Rows of a list
  // thus share their calls.
  calls_.clear();
  callOf_.clear();
  joined_.clear();
  size_t shadeCall = 0;
  for (size_t d = 0; d < draws_.size(); ++d) {
    if (d == shadeDraw) shadeCall = calls_.size();
    size_t least = d >= shadeDraw ? shadeCall : 0;
    for (size_t earlier = 0; earlier < d; ++earlier) {
      if (!bounds_[earlier].Intersection(bounds_[d]).IsEmpty()) least = std::max(least, callOf_[earlier]);
    }
    const Draw& draw = draws_[d];
    size_t into = calls_.size();
    for (size_t c = least; c < calls_.size(); ++c) {
      const Draw& call = calls_[c];
      if (call.texture == draw.texture && call.clip == draw.clip && call.isOpaque == draw.isOpaque) {
        into = c;
        break;
      }
    }
    callOf_.push_back(into);
    if (into == calls_.size()) {
      calls_.push_back(draw);
      joined_.push_back(1);
    } else {
      calls_[into].firstPoint = std::min(calls_[into].firstPoint, draw.firstPoint);
      ++joined_[into];
    }
  }
  drawsUnderShade_ = shadeDraw < draws_.size() ? shadeCall : calls_.size();
  if (calls_.size() == draws_.size()) return;

  joinedIndices_.clear();
  for (size_t c = 0; c < calls_.size(); ++c) {
    if (joined_[c] == 1) continue;
    Draw& call = calls_[c];
    const size_t first = joinedIndices_.size();
    size_t pointEnd = call.firstPoint;
    for (size_t d = 0; d < draws_.size(); ++d) {
      if (callOf_[d] != c) continue;
      const Draw& draw = draws_[d];
      const int shift = static_cast<int>(draw.firstPoint - call.firstPoint);
      for (const int index : draw.Indices()) joinedIndices_.push_back(index + shift);
      pointEnd = std::max(pointEnd, draw.firstPoint + draw.points);
    }
    call.points = pointEnd - call.firstPoint;
    call.source = &joinedIndices_;
    call.firstIndex = first;
    call.indexCount = joinedIndices_.size() - first;
  }
  draws_.swap(calls_);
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
