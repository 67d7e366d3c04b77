#include "platform/render/Pictures.h"

#include <SDL.h>

#include "platform/render/SdlDevice.h"

namespace ink {
namespace {

constexpr int kBranches = 4;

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
      due_(NodeCount()),
      isDue_(NodeCount(), false),
      isShown_(NodeCount(), false),
      page_(kPageSide, kPageSide,
            [this](const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew) {
              PaintOn(device, page, isNew);
            }) {
  // Plain shapes join the batch of whatever page was last drawn from, and take its white corner.
  Take(kSmallestSide);
}

std::optional<Pictures::Place> Pictures::Take(int side) {
  if (side > kPageSide / 2) return std::nullopt;
  const std::optional<int> node = Find(0, kPageSide, std::max(side, 1));
  if (!node) return std::nullopt;
  const Rect pixels = PixelsOf(*node);
  return Place{*node, pixels, {pixels.min / float(kPageSide), pixels.max / float(kPageSide)}};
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
  if (!place.IsHeld() || place.id >= std::ssize(cells_) || cells_[place.id] != Cell::Taken) return;
  cells_[place.id] = Cell::Free;
  due_[place.id] = {};
  isDue_[place.id] = isShown_[place.id] = false;
  for (int node = place.id; node > 0;) {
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

void Pictures::Paint(const Place& place, DrawList recipe) {
  if (!place.IsHeld() || place.id >= std::ssize(cells_)) return;
  due_[place.id] = std::move(recipe);
  isDue_[place.id] = true;
  isShown_[place.id] = false;
}

bool Pictures::IsPainted(const Place& place) const {
  return place.IsHeld() && place.id < std::ssize(cells_) && (isDue_[place.id] || isShown_[place.id]);
}

void Pictures::PaintOn(const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew) {
  if (isNew) std::fill(isShown_.begin(), isShown_.end(), false);
  const bool anyDue = std::ranges::find(isDue_, true) != isDue_.end();
  if (!isNew && !anyDue) return;

  SDL_Texture* const before = SDL_GetRenderTarget(device.get());
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(device.get(), &blend);
  SDL_SetRenderTarget(device.get(), &page);
  SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 0);
  SDL_RenderSetClipRect(device.get(), nullptr);
  if (isNew) {
    SDL_RenderClear(device.get());
    SDL_SetRenderDrawColor(device.get(), 255, 255, 255, 255);
    const SDL_Rect corner{0, 0, Texture::kWhiteCorner, Texture::kWhiteCorner};
    SDL_RenderFillRect(device.get(), &corner);
    SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 0);
  }
  for (size_t node = 0; node < isDue_.size(); ++node) {
    if (!isDue_[node]) continue;
    const Rect pixels = PixelsOf(static_cast<int>(node));
    const SDL_Rect place{int(pixels.min.x), int(pixels.min.y), int(pixels.Width()), int(pixels.Height())};
    SDL_RenderSetClipRect(device.get(), nullptr);
    // What the place showed before is replaced, not drawn over; the shapes take the usual blend, which
    // plain shapes take from the device.
    SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(device.get(), &place);
    SDL_SetRenderDrawBlendMode(device.get(), blend);
    Submit(due_[node], device);
    due_[node] = {};
    isDue_[node] = false;
    isShown_[node] = true;
  }
  SDL_SetRenderTarget(device.get(), before);
  SDL_SetRenderDrawBlendMode(device.get(), blend);
}

}  // namespace ink
