#include "platform/render/SpritePages.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr std::size_t kUsualImages = 1024;
constexpr int kLargeSide = 1400;
constexpr int kLargeArea = 570 * 570;

/// With more rows than this, the shared pages are emptied and fill again with what is in view.
constexpr int kMostSharedRows = 2 * SpritePages::kPageHeight;
/// Of a shared page after the first that is made as it is drawn from, at the least. It is made in the frame
/// that first needs it, at a cost in proportion to its size, and such pages seldom take much: a popup over a
/// screen that filled the first page, or the next screen as it walks in over the last one.
constexpr int kLaterPageHeight = SpritePages::kPageHeight / 2;
/// The height of a page beyond the most rows, at the least.
constexpr int kSpareHeight = 384;
/// If what is in view needs more by itself, packing it again in every frame would gain nothing.
constexpr std::int64_t kFramesBetweenRepacks = 600;
/// The pages that a screen needs once they are packed again are all made within a few seconds, and a large
/// picture often follows another of its size as quickly, as the scenes of chapters do in popups.
constexpr std::int64_t kFramesKeepingSpares = 180;

constexpr std::size_t kLargeBudget = 20 << 20;
/// What the large pictures that the budget frees leave as spares, at the most: about one of the largest.
constexpr std::size_t kLargeSpareBytes = kLargeBudget / 2;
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
    for (std::size_t band = 1; band < image.bands.size(); ++band) {
      page.texture.Paste({&image.bands[band], patch->x, patch->y + int(band) * image.bandRows, greyed});
    }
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
    Page& page = large_.emplace_back(image.width + kCornerRoom, std::max(image.height, kCornerRoom));
    TakeSpare(page);
    placeOn(page);
  } else if (std::ranges::none_of(shared_, placeOn)) {
    placeOn(AddSharedPage(image.height, isHeld));
  }
  return place;
}

void SpritePages::Trim() {
  std::erase_if(spares_, [](const Spare& spare) { return Time::Frame() >= spare.untilFrame; });
  int rows = 0;
  for (const Page& page : shared_) rows += page.isHeld ? 0 : page.texture.Height();
  if (rows > kMostSharedRows && Time::Frame() >= nextRepackFrame_) {
    std::erase_if(spares_, [](const Spare& spare) { return !spare.isLarge; });
    for (Page& page : shared_) {
      if (!page.isHeld) KeepSpare(page.texture, false);
    }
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
    KeepSpare(oldest->texture, true);
    Drop(large_, oldest);
  }
}

void SpritePages::ReleaseShared() {
  // What the last scene showed is out of view now, whether or not it was held.
  for (Pages* pages : {&shared_, &large_}) {
    while (!pages->empty()) Drop(*pages, pages->begin());
  }
  spares_.clear();
}

std::size_t SpritePages::Bytes() const {
  std::size_t bytes = 0;
  for (const Pages* pages : {&shared_, &large_}) {
    for (const Page& page : *pages) bytes += page.Bytes();
  }
  for (const Spare& spare : spares_) bytes += spare.Bytes();
  return bytes;
}

std::span<const Texture* const> SpritePages::Pending() {
  pending_.clear();
  for (const Pages* pages : {&shared_, &large_}) {
    for (const Page& page : *pages) {
      if (page.texture.IsPending()) pending_.push_back(&page.texture);
    }
  }
  return pending_;
}

SpritePages::Page& SpritePages::AddSharedPage(int least, bool isHeld) {
  int rows = 0;
  for (const Page& page : shared_) rows += page.texture.Height();
  // One beyond the most rows lives only until the pages are packed again. What a scene holds is preloaded
  // under a cover, and stays with what it draws later, which its pages take as well.
  const int fits = least + kWhiteCorner;
  const int height = rows >= kMostSharedRows     ? std::max(kSpareHeight, fits)
                     : shared_.empty() || isHeld ? kPageHeight
                                                 : std::max(kLaterPageHeight, fits);
  Page& page = shared_.emplace_back(kPageWidth, height);
  TakeSpare(page);
  page.texture.ReservePatches(kUsualImages);
  page.places.reserve(kUsualImages);
  page.outline.reserve(kUsualImages);
  return page;
}

void SpritePages::KeepSpare(Texture& page, bool isLarge) {
  if (!page.HasCopy()) return;
  Spare& spare = spares_.emplace_back(std::make_unique<Texture>(page.Width(), page.Height(), kWhiteCorner),
                                      Time::Frame() + kFramesKeepingSpares, isLarge);
  spare.texture->TakeCopyOf(page);
  // The budget may free a large picture every few seconds, each of another size.
  const auto largeBytes = [&] {
    std::size_t bytes = 0;
    for (const Spare& each : spares_) bytes += each.isLarge ? each.Bytes() : 0;
    return bytes;
  };
  while (largeBytes() > kLargeSpareBytes) spares_.erase(std::ranges::find_if(spares_, &Spare::isLarge));
}

void SpritePages::TakeSpare(Page& page) {
  const auto spare = std::ranges::find_if(spares_, [&](const Spare& each) {
    return each.texture->Width() == page.texture.Width() && each.texture->Height() == page.texture.Height();
  });
  if (spare == spares_.end()) return;
  page.texture.TakeCopyOf(*spare->texture);
  spares_.erase(spare);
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
  const int width = texture.Width();
  const int height = texture.Height();
  if (outline.empty()) {
    outline.push_back({0, kCornerRoom, kCornerRoom});
    outline.push_back({kCornerRoom, 0, width - kCornerRoom});
  }
  // Each image goes where its bottom is highest, at the left end of a segment, and then where it leaves the
  // narrowest segment behind, so that the page fills from the top whatever the sizes that come.
  std::optional<std::size_t> best;
  int bestY = 0, bestBottom = 0, bestWidth = 0;
  for (std::size_t first = 0; first < outline.size(); ++first) {
    const int x = outline[first].x;
    if (x + image.width > width) break;
    int y = 0;
    for (std::size_t under = first; under < outline.size() && outline[under].x < x + image.width; ++under) {
      y = std::max(y, outline[under].y);
    }
    const int bottom = y + image.height;
    if (bottom > height) continue;
    if (!best || bottom < bestBottom || (bottom == bestBottom && outline[first].width < bestWidth)) {
      best = first;
      bestY = y;
      bestBottom = bottom;
      bestWidth = outline[first].width;
    }
  }
  if (!best) return std::nullopt;

  // The image's segment replaces those that it covers, and shortens the last of them.
  const int x = outline[*best].x;
  const int end = x + image.width;
  auto covered = outline.begin() + std::ptrdiff_t(*best);
  auto after = covered;
  while (after != outline.end() && after->x + after->width <= end) ++after;
  if (after != outline.end() && after->x < end) {
    after->width -= end - after->x;
    after->x = end;
  }
  const auto placed = outline.insert(outline.erase(covered, after), {x, bestBottom, image.width});
  // Neighbours at the same depth become one.
  if (const auto next = placed + 1; next != outline.end() && next->y == placed->y) {
    placed->width += next->width;
    outline.erase(next);
  }
  if (placed != outline.begin() && (placed - 1)->y == placed->y) {
    (placed - 1)->width += placed->width;
    outline.erase(placed);
  }
  return Texture::Patch{&image.file, x, bestY};
}

std::size_t SpritePages::Page::Bytes() const {
  return std::size_t(texture.Width()) * texture.Height() * sizeof(Pixel);
}

}  // namespace ink
