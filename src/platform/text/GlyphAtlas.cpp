#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "platform/base/Time.h"
#include "platform/text/Font.h"

namespace ink {
namespace {

/// Pages are wide and low, so that what a few screens show takes little more memory than it needs.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// The first page is lower still, and is made anew at the full height once the letters outgrow it.
constexpr int kFirstPageHeight = 512;
/// The first page grows once its letters take this share of its height, at the start of a frame, since the
/// letters of a new screen that find no room would keep it waiting for the taller page.
constexpr float kGrowingShare = 0.75f;
constexpr size_t kMostPages = 7;
/// Clear pixels kept around a letter, of which its quad takes in one so that its edge can fade.
constexpr int kGap = 2;
constexpr std::array kPixelSizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
constexpr float kOversampling = 1.15f;
constexpr float kWidestOutline = 0.5f;

int StoredSize(float pixelSize) {
  for (const int size : kPixelSizes) {
    if (static_cast<float>(size) >= pixelSize * kOversampling) return size;
  }
  return kPixelSizes.back();
}

int StrokeAt(int size, float outline) {
  const float exactStroke = std::min(outline, kWidestOutline) * static_cast<float>(size);
  return outline > 0 ? std::max(1, static_cast<int>(std::lround(exactStroke))) : 0;
}

std::uint64_t KeyOf(char32_t character, FontWeight weight, int size, int stroke) {
  return std::uint64_t{character} << 32 | std::uint64_t(weight) << 24 | size << 8 | stroke;
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(char32_t character, FontWeight weight, float pixelSize, float outline) {
  ForgetIfOvergrown();
  const int size = StoredSize(pixelSize);
  const int stroke = StrokeAt(size, outline);
  const std::uint64_t key = KeyOf(character, weight, size, stroke);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  GlyphPicture picture = Draw(key, character, weight, size, stroke);
  const Bitmap& bitmap = picture.bitmap;
  if (bitmap.pixels.empty()) return glyphs_[key] = {};
  const Vec2 corner = Room(bitmap.width, bitmap.height);
  Texture& page = *pages_.back();
  page.Write(static_cast<int>(corner.x), static_cast<int>(corner.y), bitmap.width, bitmap.height,
             bitmap.pixels);
  const AtlasGlyph glyph = Placed(picture, size, page, corner);
  if (pages_.size() == 1 && page.Height() < kPageHeight)
    firstPage_.push_back({key, size, std::move(picture), corner});
  return glyphs_[key] = glyph;
}

void GlyphAtlas::Prepare(char32_t character, FontWeight weight, float leastPixelSize, float mostPixelSize,
                         float outline) {
  const int least = StoredSize(leastPixelSize), most = StoredSize(mostPixelSize);
  for (const int size : kPixelSizes) {
    if (size < least || size > most) continue;
    const int stroke = StrokeAt(size, outline);
    const std::uint64_t key = KeyOf(character, weight, size, stroke);
    if (glyphs_.contains(key) || std::ranges::find(prepared_, key, &Prepared::key) != prepared_.end())
      continue;
    const GlyphPicture picture = Font::Of(weight).Rasterize(character, size, stroke);
    const Bitmap& bitmap = picture.bitmap;
    if (bitmap.pixels.empty()) continue;
    Prepared& prepared =
        prepared_.emplace_back(Prepared{key, bitmap.width, bitmap.height, picture.offset, {}});
    prepared.coverage.reserve(bitmap.pixels.size());
    for (const Pixel& pixel : bitmap.pixels) prepared.coverage.push_back(pixel.a);
  }
}

GlyphPicture GlyphAtlas::Draw(std::uint64_t key, char32_t character, FontWeight weight, int pixelSize,
                              int stroke) {
  const auto found = std::ranges::find(prepared_, key, &Prepared::key);
  if (found == prepared_.end()) return Font::Of(weight).Rasterize(character, pixelSize, stroke);
  GlyphPicture picture{Bitmap(found->width, found->height), found->offset};
  std::ranges::transform(found->coverage, picture.bitmap.pixels.begin(), [](std::uint8_t alpha) {
    return Pixel{alpha, alpha, alpha, alpha};
  });
  prepared_.erase(found);
  return picture;
}

bool GlyphAtlas::HasRoomForPrepared() const {
  int x = shelfX_, y = shelfY_, shelfHeight = shelfHeight_;
  for (const Prepared& each : prepared_) {
    if (x + each.width + kGap > kPageWidth) {
      y += std::exchange(shelfHeight, 0) + kGap;
      x = kGap;
    }
    if (y + each.height + kGap > pages_.back()->Height()) return false;
    x += each.width + kGap;
    shelfHeight = std::max(shelfHeight, each.height);
  }
  return true;
}

Vec2 GlyphAtlas::Room(int width, int height) {
  if (shelfX_ + width + kGap > kPageWidth) {
    shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
    shelfX_ = kGap;
  }
  if (pages_.empty() || shelfY_ + height + kGap > pages_.back()->Height()) {
    if (pages_.size() == 1 && pages_.back()->Height() < kPageHeight) {
      Grow();
      return Room(width, height);
    }
    int pageHeight = pages_.empty() ? kFirstPageHeight : kPageHeight;
    // A letter that is very large and thickly outlined gets a page tall enough.
    pageHeight = std::max(pageHeight, Texture::kWhiteCorner + height + 2 * kGap);
    pages_.push_back(std::make_unique<Texture>(kPageWidth, pageHeight));
    shelfX_ = kGap;
    shelfY_ = Texture::kWhiteCorner + kGap;
    shelfHeight_ = 0;
  }
  const Vec2 corner(shelfX_, shelfY_);
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return corner;
}

AtlasGlyph GlyphAtlas::Placed(const GlyphPicture& picture, int pixelSize, const Texture& page, Vec2 corner) {
  const Vec2 size(picture.bitmap.width, picture.bitmap.height);
  const auto measured = [&](Vec2 min, Vec2 unit) {
    return Rect{(min - 1.0f) / unit, (min + size + 1.0f) / unit};
  };
  return {&page, measured(corner, Vec2(page.Width(), page.Height())),
          measured(picture.offset - Vec2(0, size.y), Vec2(static_cast<float>(pixelSize)))};
}

void GlyphAtlas::Grow() {
  // The letters drawn so far keep their places on a taller page, which keeps them on one page. That costs one
  // upload, where drawing them again would keep a screen that needs the room waiting for its first frame.
  const std::vector<Kept> moving = std::exchange(firstPage_, {});
  const int top = Texture::kWhiteCorner + kGap;
  std::ranges::move(pages_, std::back_inserter(retired_));
  pages_.clear();
  Texture& page = *pages_.emplace_back(std::make_unique<Texture>(kPageWidth, kPageHeight));
  Bitmap block(kPageWidth, std::max(0, shelfY_ + shelfHeight_ - top));
  for (const Kept& kept : moving) {
    const Bitmap& bitmap = kept.picture.bitmap;
    const int x = static_cast<int>(kept.corner.x), y = static_cast<int>(kept.corner.y) - top;
    for (int row = 0; row < bitmap.height; ++row) {
      std::copy_n(&bitmap.At(0, row), bitmap.width, &block.At(x, y + row));
    }
    glyphs_[kept.key] = Placed(kept.picture, kept.pixelSize, page, kept.corner);
  }
  page.Write(0, top, block.width, block.height, block.pixels);
}

void GlyphAtlas::ForgetIfOvergrown() {
  // What has been drawn in this frame may still point at the pages.
  const bool isNewFrame = std::exchange(lastFrame_, Time::Frame()) != Time::Frame();
  if (isNewFrame) retired_.clear();
  if (isNewFrame && pages_.size() == 1 && pages_.back()->Height() < kPageHeight &&
      (static_cast<float>(shelfY_ + shelfHeight_) >
           kGrowingShare * static_cast<float>(pages_.back()->Height()) ||
       !HasRoomForPrepared())) {
    Grow();
  }
  // A new window starts with none of the letters.
  if (std::ranges::any_of(pages_, &Texture::IsLost) || (isNewFrame && pages_.size() > kMostPages)) Forget();
}

void GlyphAtlas::Forget() {
  glyphs_.clear();
  firstPage_.clear();
  std::ranges::move(pages_, std::back_inserter(retired_));
  pages_.clear();
}

}  // namespace ink
