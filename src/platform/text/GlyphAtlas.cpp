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

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(char32_t character, FontWeight weight, float pixelSize, float outline) {
  ForgetIfOvergrown();
  const int size = StoredSize(pixelSize);
  const float exactStroke = std::min(outline, kWidestOutline) * static_cast<float>(size);
  const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(exactStroke))) : 0;
  const std::uint64_t key = std::uint64_t{character} << 32 | std::uint64_t(weight) << 24 | size << 8 | stroke;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  return glyphs_[key] = Pack(Font::Of(weight).Rasterize(character, size, stroke), size);
}

AtlasGlyph GlyphAtlas::Pack(const GlyphPicture& picture, int pixelSize) {
  const Bitmap& bitmap = picture.bitmap;
  if (bitmap.pixels.empty()) return {};
  if (shelfX_ + bitmap.width + kGap > kPageWidth) {
    shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
    shelfX_ = kGap;
  }
  if (pages_.empty() || shelfY_ + bitmap.height + kGap > pages_.back()->Height()) {
    int height = pages_.empty() ? kFirstPageHeight : kPageHeight;
    // The letters drawn so far are drawn again on the taller page, which keeps them on one page.
    if (pages_.size() == 1 && pages_.back()->Height() < kPageHeight) Forget();
    // A letter that is very large and thickly outlined gets a page tall enough.
    height = std::max(height, Texture::kWhiteCorner + bitmap.height + 2 * kGap);
    pages_.push_back(std::make_unique<Texture>(kPageWidth, height));
    shelfX_ = kGap;
    shelfY_ = Texture::kWhiteCorner + kGap;
    shelfHeight_ = 0;
  }
  pages_.back()->Write(shelfX_, shelfY_, bitmap.width, bitmap.height, bitmap.pixels);
  const Vec2 corner(shelfX_, shelfY_);
  const Vec2 size(bitmap.width, bitmap.height);
  shelfX_ += bitmap.width + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);

  const auto measured = [&](Vec2 min, Vec2 unit) {
    return Rect{(min - 1.0f) / unit, (min + size + 1.0f) / unit};
  };
  const Texture& page = *pages_.back();
  return {&page, measured(corner, Vec2(page.Width(), page.Height())),
          measured(picture.offset - Vec2(0, size.y), Vec2(static_cast<float>(pixelSize)))};
}

void GlyphAtlas::ForgetIfOvergrown() {
  // What has been drawn in this frame may still point at the pages.
  const bool isNewFrame = std::exchange(lastFrame_, Time::Frame()) != Time::Frame();
  if (isNewFrame) retired_.clear();
  // A new window starts with none of the letters.
  if (std::ranges::any_of(pages_, &Texture::IsLost) || (isNewFrame && pages_.size() > kMostPages)) Forget();
}

void GlyphAtlas::Forget() {
  glyphs_.clear();
  std::ranges::move(pages_, std::back_inserter(retired_));
  pages_.clear();
}

}  // namespace ink
