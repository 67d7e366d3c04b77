#include "platform/render/Pictures.h"

#include <SDL.h>

#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/SdlDevice.h"

namespace ink {
namespace {

constexpr int kBranches = 4;
/// With no device to draw them, recipes are dropped before they pass this, and drawn again when asked for.
constexpr size_t kMostWaitingPoints = 1 << 15;

/// Nodes in a complete tree from the whole page down to the smallest places.
constexpr int NodeCount() {
  int count = 0;
  for (int side = Pictures::kPageSide, level = 1; side >= Pictures::kSmallestSide;
       side /= 2, level *= kBranches)
    count += level;
  return count;
}

}  // namespace

Pictures::Pictures()
    : cells_(NodeCount(), Cell::Free),
      isDue_(NodeCount(), false),
      isShown_(NodeCount(), false),
      serials_(NodeCount(), 0),
      shownIn_(NodeCount(), 0),
      page_(kPageSide, kPageSide,
            [this](const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew) {
              PaintOn(device, page, isNew);
            }) {
  // Plain shapes join the batch of whatever page was last drawn from, and take its white corner, which is
  // never taken back.
  const std::optional<Place> corner = Take(kSmallestSide);
  if (corner) shownIn_[corner->id] = std::numeric_limits<std::int64_t>::max();
}

Pictures::~Pictures() { ReleaseScratch(); }

SDL_Texture* Pictures::ScratchOn(const std::shared_ptr<SDL_Renderer>& device) {
  if (scratch_ && scratchDevice_.lock() == device) return scratch_;
  ReleaseScratch();
  scratch_ =
      SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kPageSide, kPageSide);
  if (scratch_) scratchDevice_ = device;
  return scratch_;
}

void Pictures::ReleaseScratch() {
  // A device takes its textures with it.
  if (scratch_ && !scratchDevice_.expired()) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchDevice_.reset();
}

std::optional<Pictures::Place> Pictures::Take(int side) {
  if (side > kPageSide / 2) return std::nullopt;
  std::optional<int> node = Find(0, kPageSide, std::max(side, 1));
  while (!node && TakeBackOldest()) node = Find(0, kPageSide, std::max(side, 1));
  if (!node) return std::nullopt;
  const Rect pixels = PixelsOf(*node);
  // A place just taken counts as shown, so that it is not taken back before its holder has shown it.
  shownIn_[*node] = Time::Frame();
  return Place{
      *node, pixels, {pixels.min / float(kPageSide), pixels.max / float(kPageSide)}, ++serials_[*node]};
}

bool Pictures::TakeBackOldest() {
  // Frames may go undrawn, as in a run without a window, so what counts is the last one that was drawn.
  const std::int64_t kept = showing_ < Time::Frame() ? showing_ : lastShowing_;
  int oldest = -1;
  for (int node = 0; node < std::ssize(cells_); ++node) {
    if (cells_[node] == Cell::Taken && shownIn_[node] < kept &&
        (oldest < 0 || shownIn_[node] < shownIn_[oldest]))
      oldest = node;
  }
  if (oldest < 0) return false;
  Free(oldest);
  return true;
}

bool Pictures::Holds(const Place& place) const {
  return place.IsHeld() && place.id < std::ssize(cells_) && cells_[place.id] == Cell::Taken &&
         serials_[place.id] == place.serial;
}

void Pictures::Show(const Place& place) {
  if (!Holds(place)) return;
  const std::int64_t frame = Time::Frame();
  if (frame > showing_) {
    lastShowing_ = showing_;
    showing_ = frame;
  }
  shownIn_[place.id] = std::max(shownIn_[place.id], frame);
}

std::optional<int> Pictures::Find(int node, int nodeSide, int side) {
  if (cells_[node] == Cell::Taken) return std::nullopt;
  if (nodeSide / 2 < side || nodeSide == kSmallestSide) {
    if (cells_[node] != Cell::Free || node == 0) return std::nullopt;
    cells_[node] = Cell::Taken;
    return node;
  }
  const bool wasFree = cells_[node] == Cell::Free;
  cells_[node] = Cell::Split;
  for (int child = kBranches * node + 1; child <= kBranches * node + kBranches; ++child) {
    if (const std::optional<int> found = Find(child, nodeSide / 2, side)) return found;
  }
  if (wasFree) cells_[node] = Cell::Free;
  return std::nullopt;
}

void Pictures::Give(const Place& place) {
  if (Holds(place)) Free(place.id);
}

void Pictures::Free(int place) {
  cells_[place] = Cell::Free;
  Forget(place);
  isShown_[place] = false;
  for (int node = place; node > 0;) {
    const int parent = (node - 1) / kBranches;
    for (int child = kBranches * parent + 1; child <= kBranches * parent + kBranches; ++child) {
      if (cells_[child] != Cell::Free) return;
    }
    cells_[parent] = Cell::Free;
    node = parent;
  }
}

Rect Pictures::PixelsOf(int node) const {
  // The path from the root gives the corner; each level halves the side.
  Vec2 corner(0);
  int side = kPageSide;
  std::vector<int> path;
  for (int at = node; at > 0; at = (at - 1) / kBranches) path.push_back((at - 1) % kBranches);
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    side /= 2;
    corner += Vec2(*step % 2, *step / 2) * float(side);
  }
  return {corner, corner + float(side)};
}

Painter Pictures::Paint(const Place& place) {
  Painter painter(recipes_);
  painter.Reset({{0, 0}, Vec2(kPageSide)});
  if (!Holds(place)) {
    painter.Clip({});
    return painter;
  }
  Forget(place.id);
  page_.Changed();
  if (recipes_.points.size() > kMostWaitingPoints) {
    for (const Recording& recording : recorded_) isDue_[recording.node] = false;
    recorded_.clear();
    recipes_.Clear();
  }
  recorded_.push_back({place.id, recipes_.indices.size()});
  isDue_[place.id] = true;
  isShown_[place.id] = false;
  painter.Clip(place.pixels);
  return painter;
}

void Pictures::Forget(int node) {
  if (!isDue_[node]) return;
  isDue_[node] = false;
  const auto recording = std::ranges::find(recorded_, node, &Recording::node);
  if (recording == recorded_.end()) return;
  const size_t end = recording + 1 == recorded_.end() ? recipes_.indices.size() : (recording + 1)->firstIndex;
  for (DrawList::Batch& batch : recipes_.batches) {
    if (batch.firstIndex >= recording->firstIndex && batch.firstIndex < end) batch.clip = {};
  }
  recorded_.erase(recording);
}

bool Pictures::IsPainted(const Place& place) const {
  return Holds(place) && (isDue_[place.id] || isShown_[place.id]);
}

void Pictures::PaintOn(const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew) {
  if (isNew) {
    std::fill(isShown_.begin(), isShown_.end(), false);
    page_.Changed();
  }
  if (recorded_.empty()) return;

  // Drawing from a texture that the device has drawn on makes it finish everything it was given first, in the
  // middle of a frame. So the places are drawn on a scratch target and their pixels copied onto the page,
  // which the device only ever reads. The scratch stays: the device keeps a target's storage for a while
  // after it is destroyed anyway, and making one each time would hold two.
  SDL_Texture* const scratch = ScratchOn(device);
  if (!scratch) {
    // The recipes are dropped, so that each picture is recorded again when it is next shown.
    Log::Error("A picture could not be drawn: {}", std::string_view(SDL_GetError()));
    for (const Recording& recording : recorded_) isDue_[recording.node] = false;
    recorded_.clear();
    recipes_.Clear();
    return;
  }
  SDL_Texture* const before = SDL_GetRenderTarget(device.get());
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(device.get(), &blend);
  SDL_SetRenderTarget(device.get(), scratch);
  SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 0);
  SDL_RenderSetClipRect(device.get(), nullptr);
  // What the places showed before is replaced, not drawn over.
  SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
  std::vector<SDL_Rect> places;
  places.reserve(recorded_.size());
  size_t area = 0;
  for (const Recording& recording : recorded_) {
    const Rect pixels = PixelsOf(recording.node);
    places.push_back({int(pixels.min.x), int(pixels.min.y), int(pixels.Width()), int(pixels.Height())});
    area += size_t(places.back().w) * places.back().h;
    SDL_RenderFillRect(device.get(), &places.back());
    isDue_[recording.node] = false;
    isShown_[recording.node] = true;
  }
  // Plain shapes take their blend from the device.
  SDL_SetRenderDrawBlendMode(device.get(), blend);
  recipes_.Finish();
  Submit(recipes_, device);
  recipes_.Clear();
  recorded_.clear();

  std::vector<Pixel> pixels(area);
  for (size_t at = 0; const SDL_Rect& place : places) {
    SDL_RenderReadPixels(device.get(), &place, SDL_PIXELFORMAT_RGBA32, &pixels[at],
                         place.w * int(sizeof(Pixel)));
    at += size_t(place.w) * place.h;
  }
  SDL_SetRenderTarget(device.get(), before);
  SDL_SetRenderDrawBlendMode(device.get(), blend);
  for (size_t at = 0; const SDL_Rect& place : places) {
    SDL_UpdateTexture(&page, &place, &pixels[at], place.w * int(sizeof(Pixel)));
    at += size_t(place.w) * place.h;
  }
}

}  // namespace ink
