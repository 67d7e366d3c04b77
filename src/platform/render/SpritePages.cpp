#include "platform/render/SpritePages.h"

#include <limits>
#include <stdexcept>

#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr int kPageSide = 2048;
constexpr int kShelfStep = 16;
constexpr std::size_t kUsualImages = 1024;
constexpr int kLargeSide = 1400;
constexpr int kLargeArea = 570 * 570;

/// With more, the shared pages are emptied and fill again with what is in view.
constexpr std::size_t kMostSharedPages = 2;
/// If what is in view needs more by itself, packing it again in every frame would gain nothing.
constexpr std::int64_t kFramesBetweenRepacks = 600;

constexpr std::size_t kLargeBudget = 20 << 20;
/// A large image drawn this recently is in use, and stays whatever the budget says.
constexpr std::int64_t kFramesInUse = 30;

}  // namespace

bool SpritePages::IsLarge(const SpriteImage& image) {
  return std::max(image.width, image.height) > kLargeSide || image.width * image.height > kLargeArea;
}

const SpritePlace& SpritePages::Place(const SpriteImage& image, bool greyed) {
  return Place(image, greyed, false);
}

const SpritePlace& SpritePages::Hold(const SpriteImage& image) { return Place(image, false, true); }

const SpritePlace& SpritePages::Place(const SpriteImage& image, bool greyed, bool isHeld) {
  SpritePlace& place = greyed ? image.greyed : image.plain;
  place.lastUsedFrame = Time::Frame();
  if (place.texture) {
    if (isHeld) PageOf(place).isHeld = true;
    return place;
  }

  const auto placeOn = [&](Page& page) {
    std::optional<Texture::Patch> patch = page.Take(image);
    if (!patch) return false;
    patch->greyed = greyed;
    page.texture.Paste(*patch);
    page.places.push_back(&place);
    const Vec2 corner(patch->x, patch->y);
    const Vec2 pageSize(page.texture.Width(), page.texture.Height());
    const Rect pixels = Rect{corner, corner + Vec2(image.width, image.height)}.Expanded(-image.margin);
    place.texture = &page.texture;
    place.uv = {pixels.min / pageSize, pixels.max / pageSize};
    page.isHeld = page.isHeld || isHeld;
    return true;
  };
  if (IsLarge(image)) {
    placeOn(large_.emplace_back(image.width + Texture::kWhiteCorner,
                                std::max(image.height, Texture::kWhiteCorner)));
  } else if (std::ranges::none_of(shared_, placeOn)) {
    placeOn(AddSharedPage());
  }
  return place;
}

void SpritePages::Trim() {
  const auto isHeld = [](const Page& page) { return page.isHeld; };
  if (shared_.size() - std::ranges::count_if(shared_, isHeld) > kMostSharedPages &&
      Time::Frame() >= nextRepackFrame_) {
    std::erase_if(shared_, [&](Page& page) { return !page.isHeld && (Forget(page), true); });
    nextRepackFrame_ = Time::Frame() + kFramesBetweenRepacks;
  }

  // A held page is never the oldest.
  const auto lastUse = [](const Page& page) {
    return page.isHeld ? std::numeric_limits<std::int64_t>::max() : page.places.front()->lastUsedFrame;
  };
  std::size_t bytes = 0;
  for (const Page& page : large_) bytes += page.isHeld ? 0 : page.Bytes();
  while (bytes > kLargeBudget) {
    const auto oldest = std::ranges::min_element(large_, {}, lastUse);
    if (Time::Frame() - lastUse(*oldest) <= kFramesInUse) break;
    bytes -= oldest->Bytes();
    Drop(large_, oldest);
  }
}

void SpritePages::ReleaseShared() {
  while (!shared_.empty()) Drop(shared_, shared_.begin());
  std::erase_if(large_, [](Page& page) { return page.isHeld && (Forget(page), true); });
}

std::size_t SpritePages::Bytes() const {
  std::size_t bytes = 0;
  for (const Pages* pages : {&shared_, &large_}) {
    for (const Page& page : *pages) bytes += page.Bytes();
  }
  return bytes;
}

SpritePages::Page& SpritePages::AddSharedPage() {
  Page& page = shared_.emplace_back(kPageSide, kPageSide);
  page.texture.ReservePatches(kUsualImages);
  page.places.reserve(kUsualImages);
  page.shelves.reserve(kPageSide / kShelfStep);
  return page;
}

void SpritePages::Drop(Pages& pages, Pages::iterator page) {
  Forget(*page);
  pages.erase(page);
}

void SpritePages::Forget(Page& page) {
  for (SpritePlace* place : page.places) place->texture = nullptr;
}

SpritePages::Page& SpritePages::PageOf(const SpritePlace& place) {
  for (Pages* pages : {&shared_, &large_}) {
    for (Page& page : *pages) {
      if (&page.texture == place.texture) return page;
    }
  }
  throw std::logic_error("a placed sprite is on no page");
}

std::optional<Texture::Patch> SpritePages::Page::Take(const SpriteImage& image) {
  const int height = std::min((image.height + kShelfStep - 1) / kShelfStep * kShelfStep, texture.Height());
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    return row.height >= height && row.height <= height * 4 / 3 && row.used + image.width <= texture.Width();
  });
  const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (shelf == shelves.end() && y + height <= texture.Height()) {
    shelf = shelves.insert(shelves.end(), {y, height, y == 0 ? Texture::kWhiteCorner : 0});
  }
  if (shelf == shelves.end()) {
    // Once the page has no room for another shelf, the lowest one that the image fits on takes
    // it, so that a new page comes only when this one is full.
    const auto fits = [&](const Shelf& row) {
      return row.height >= height && row.used + image.width <= texture.Width();
    };
    for (auto row = shelves.begin(); row != shelves.end(); ++row) {
      if (fits(*row) && (shelf == shelves.end() || row->height < shelf->height)) shelf = row;
    }
    if (shelf == shelves.end()) return std::nullopt;
  }
  return Texture::Patch{&image.file, std::exchange(shelf->used, shelf->used + image.width), shelf->y};
}

std::size_t SpritePages::Page::Bytes() const {
  return std::size_t(texture.Width()) * texture.Height() * sizeof(Pixel);
}

}  // namespace ink
