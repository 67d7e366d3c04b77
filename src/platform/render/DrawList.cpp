#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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

/// The triangles that cost the device as much as filling the screen once, before any of their pixels.
constexpr float kTrianglesPerScreen = 2000;
/// What a pixel of plain triangles costs the device to fill, against one of a texture.
constexpr float kPlainFill = 0.5f;
/// The least that starting the device early must save, in screens filled: the device then draws the frame in
/// two parts, which costs it a little more.
constexpr float kLeastStartGain = 0.5f;

float AreaOf(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ab = b - a, ac = c - a;
  return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

/// A hash of bytes, eight at a time on four lanes, so that it keeps up with the frame's thousands of points.
class Hash {
 public:
  void Add(std::uint64_t word) { lanes_[0] = Mix(lanes_[0] ^ word); }
  void Add(float value) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(value))); }
  void Add(const Rect& rect) {
    Add(rect.min.x);
    Add(rect.min.y);
    Add(rect.max.x);
    Add(rect.max.y);
  }

  void Add(const void* data, size_t bytes) {
    const auto* at = static_cast<const unsigned char*>(data);
    constexpr size_t kWord = sizeof(std::uint64_t);
    std::uint64_t words[4];
    for (; bytes >= 4 * kWord; at += 4 * kWord, bytes -= 4 * kWord) {
      std::memcpy(words, at, sizeof(words));
      for (size_t lane = 0; lane < 4; ++lane) lanes_[lane] = Mix(lanes_[lane] ^ words[lane]);
    }
    for (; bytes >= kWord; at += kWord, bytes -= kWord) {
      std::memcpy(words, at, kWord);
      Add(words[0]);
    }
    words[0] = bytes;
    std::memcpy(words, at, bytes);
    Add(words[0] ^ (std::uint64_t(bytes) << 56));
  }

  std::uint64_t Value() const {
    std::uint64_t value = 0;
    for (const std::uint64_t lane : lanes_) value = Mix(value ^ lane);
    return value;
  }

 private:
  static std::uint64_t Mix(std::uint64_t x) {
    x *= 0x9e3779b97f4a7c15u;
    return x ^ (x >> 29);
  }

  std::uint64_t lanes_[4] = {1, 2, 3, 4};
};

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
  stamps_.reserve(StillRun::kMostDraws);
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
  drawsInStill_ = 0;
  drawsBeforeStart_ = 0;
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

void DrawList::Shade(float opacity) {
  ++shades_;
  shadeOpacity_ = opacity;
  shadeIndex_ = indices.size();
  // The shade starts a batch, so that the draws under it end before it.
  isBatchClosed_ = true;
}

void DrawList::Finish(StillRun* still, const Rect& viewport) {
  draws_.clear();
  shownIndices_.clear();
  size_t shadeDraw = std::numeric_limits<size_t>::max();
  for (size_t i = 0; i < batches.size(); ++i) {
    if (shades_ > 0 && batches[i].firstIndex >= shadeIndex_) shadeDraw = std::min(shadeDraw, draws_.size());
    const bool isLast = i + 1 == batches.size();
    AddRuns(batches[i], isLast ? indices.size() : batches[i + 1].firstIndex,
            isLast ? points.size() : batches[i + 1].firstPoint);
  }
  shadeDraw = std::min(shadeDraw, draws_.size());
  size_t stillDraw = std::numeric_limits<size_t>::max();
  if (still && !viewport.IsEmpty()) {
    Stamp(viewport);
    // What lies under a shade is shown from its own picture.
    const size_t inStill = still->Look(stamps_, shadeDraw, viewport.Size());
    if (still->IsShown()) {
      if (shadeDraw < draws_.size()) shadeDraw -= inStill - 1;
      ShowStill(still->Picture(), viewport, inStill);
      stillDraw = 1;
    } else if (still->IsWanted()) {
      stillDraw = inStill;
    }
  }
  const size_t draws = draws_.size();
  const size_t startDraw = CutForStart(viewport);
  // A draw cut in two moves those after it on by one.
  if (draws_.size() > draws) {
    for (size_t* later : {&shadeDraw, &stillDraw}) {
      if (*later >= startDraw && *later <= draws) ++*later;
    }
  }
  Join(shadeDraw, stillDraw, startDraw);
}

size_t DrawList::CutForStart(const Rect& viewport) {
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  const float screen = Area(viewport);
  if (screen <= 0) return kNone;
  // The device sets up each triangle on the thread that hands it over, and fills pixels on threads of its
  // own only once it is told to start. Told to start at a triangle, it fills what came before while the rest
  // are set up, and the frame takes as much less time as the lesser of the two, in screens filled.
  float setUp = 0;
  for (const Draw& draw : draws_) setUp += static_cast<float>(draw.indexCount / 3) / kTrianglesPerScreen;
  float filled = 0, best = 0;
  size_t bestDraw = 0, bestIndex = 0;
  bool isPast = false;
  for (size_t d = 0; d < draws_.size() && !isPast; ++d) {
    const Draw& draw = draws_[d];
    const std::span<const int> shown = draw.Indices();
    const float share = (draw.texture ? 1 : kPlainFill) / screen;
    for (size_t t = 0; t + 2 < shown.size(); t += 3) {
      if (std::min(filled, setUp) > best) {
        best = std::min(filled, setUp);
        bestDraw = d;
        bestIndex = t;
      }
      // From here on, less is left to set up than has been filled.
      if ((isPast = filled >= setUp)) break;
      const Vec2 a = points[draw.firstPoint + shown[t]].position;
      const Vec2 b = points[draw.firstPoint + shown[t + 1]].position;
      const Vec2 c = points[draw.firstPoint + shown[t + 2]].position;
      // Of a triangle that reaches beyond the clip, as those of a part of a batch do, only the share of its
      // box inside is filled.
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const float box = Area(bounds);
      if (box > 0) filled += share * AreaOf(a, b, c) * Area(bounds.Intersection(draw.clip)) / box;
      setUp -= 1 / kTrianglesPerScreen;
    }
  }
  if (best < kLeastStartGain) return kNone;
  if (bestIndex == 0) return bestDraw;
  Draw rest = draws_[bestDraw];
  rest.firstIndex += bestIndex;
  rest.indexCount -= bestIndex;
  draws_[bestDraw].indexCount = bestIndex;
  draws_.insert(draws_.begin() + std::ptrdiff_t(bestDraw + 1), rest);
  return bestDraw + 1;
}

void DrawList::Stamp(const Rect& viewport) {
  stamps_.clear();
  const float screen = Area(viewport);
  size_t hashedFirst = 0, hashedCount = 0;
  std::uint64_t pointsHash = 0;
  for (const Draw& draw : draws_) {
    if (stamps_.size() == StillRun::kMostDraws) break;
    // The runs and parts of a batch share its points.
    if (stamps_.empty() || draw.firstPoint != hashedFirst || draw.points != hashedCount) {
      Hash hash;
      hash.Add(&points[draw.firstPoint], draw.points * sizeof(Point));
      pointsHash = hash.Value();
      hashedFirst = draw.firstPoint;
      hashedCount = draw.points;
    }
    const std::span<const int> shown = draw.Indices();
    Hash hash;
    hash.Add(draw.texture ? draw.texture->Content() : 0);
    hash.Add(draw.clip);
    hash.Add(std::uint64_t(draw.isOpaque));
    hash.Add(pointsHash);
    hash.Add(shown.data(), shown.size_bytes());
    float pixels = 0;
    const Point* corners = &points[draw.firstPoint];
    for (size_t t = 0; t + 2 < shown.size(); t += 3) {
      pixels +=
          AreaOf(corners[shown[t]].position, corners[shown[t + 1]].position, corners[shown[t + 2]].position);
    }
    stamps_.push_back({hash.Value(), pixels / screen + float(shown.size() / 3) / kTrianglesPerScreen});
  }
}

void DrawList::ShowStill(const Texture& picture, const Rect& viewport, size_t end) {
  const size_t first = points.size();
  constexpr Pixel kWhite{255, 255, 255, 255};
  points.push_back({viewport.min, {0, 0}, kWhite});
  points.push_back({{viewport.max.x, viewport.min.y}, {1, 0}, kWhite});
  points.push_back({viewport.max, {1, 1}, kWhite});
  points.push_back({{viewport.min.x, viewport.max.y}, {0, 1}, kWhite});
  const size_t firstIndex = indices.size();
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(corner);
  draws_.erase(draws_.begin(), draws_.begin() + std::ptrdiff_t(end - 1));
  draws_.front() = {&picture, viewport, false, first, 4, &indices, firstIndex, 6};
}

void DrawList::Join(size_t shadeDraw, size_t stillDraw, size_t startDraw) {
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
  // No call takes draws from both sides of the start of the shade's, of the still run's or of those that the
  // device is given after it starts.
  size_t shadeCall = 0, stillCall = 0, startCall = 0, floor = 0;
  for (size_t d = 0; d < draws_.size(); ++d) {
    if (d == shadeDraw) floor = shadeCall = calls_.size();
    if (d == stillDraw) floor = stillCall = calls_.size();
    if (d == startDraw) floor = startCall = calls_.size();
    size_t least = floor;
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
  drawsInStill_ = stillDraw < draws_.size() ? stillCall : calls_.size();
  drawsBeforeStart_ = startDraw < draws_.size() ? startCall : calls_.size();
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
