#include "platform/text/GlyphAtlas.h"

#include <array>
#include <utility>

#include "platform/base/Time.h"
#include "platform/text/Font.h"

namespace ink {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 3;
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
  if (shelfX_ + bitmap.width + kGap > kPageSize) {
    shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
    shelfX_ = kGap;
  }
  if (pages_.empty() || shelfY_ + bitmap.height + kGap > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
    shelfX_ = kGap;
    shelfY_ = Texture::kWhiteCorner + kGap;
    shelfHeight_ = 0;
  }
  pages_.back()->Write(shelfX_, shelfY_, bitmap.width, bitmap.height, bitmap.pixels);
  const Vec2 corner(shelfX_, shelfY_);
  const Vec2 size(bitmap.width, bitmap.height);
  shelfX_ += bitmap.width + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);

  const auto measured = [&](Vec2 min, int unit) {
    return Rect{(min - 1.0f) / static_cast<float>(unit), (min + size + 1.0f) / static_cast<float>(unit)};
  };
  return {pages_.back().get(), measured(corner, kPageSize),
          measured(picture.offset - Vec2(0, size.y), pixelSize)};
}

void GlyphAtlas::ForgetIfOvergrown() {
  // Only between frames: what has been drawn in this one still points at the pages.
  const bool isNewFrame = std::exchange(lastFrame_, Time::Frame()) != Time::Frame();
  if (!isNewFrame || pages_.size() <= kMostPages) return;
  glyphs_.clear();
  pages_.clear();
}

}  // namespace ink
