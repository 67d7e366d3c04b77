#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/base/Time.h"
#include "platform/render/SdlBlend.h"

namespace ink {
namespace {

void UploadRows(SDL_Texture* texture, const Bitmap& bitmap, int top, int bottom) {
  const SDL_Rect rows{0, top, bitmap.width, bottom - top};
  SDL_UpdateTexture(texture, &rows, &bitmap.At(0, top), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

Bitmap WithoutHue(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    pixel.r = pixel.g = pixel.b =
        static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 151 + pixel.b * 28) >> 8);
  }
  return bitmap;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width), height_(height), hasWhiteCorner_(true), writable_(width, height) {
  for (int y = 0; y < kWhiteCorner; ++y) {
    std::fill_n(&writable_.At(0, y), kWhiteCorner, Pixel{255, 255, 255, 255});
  }
}

Texture::Texture(int width, int height, bool hasWhiteCorner, std::function<Bitmap()> load)
    : width_(width), height_(height), hasWhiteCorner_(hasWhiteCorner), load_(std::move(load)) {}

Texture::~Texture() { Release(); }

void Texture::Write(int x, int y, int width, int height, std::span<const Pixel> pixels) {
  if (width <= 0 || height <= 0) return;
  if (x < 0 || y < 0 || x + width > writable_.width || y + height > writable_.height ||
      std::ssize(pixels) < width * height) {
    throw std::out_of_range("Texture::Write outside the page");
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.begin() + row * width, width, &writable_.At(x, y + row));
  }
  dirtyTop_ = dirtyTop_ < dirtyBottom_ ? std::min(dirtyTop_, y) : y;
  dirtyBottom_ = std::max(dirtyBottom_, y + height);
}

SDL_Texture* Texture::Upload(const std::shared_ptr<SDL_Renderer>& device) const {
  lastDrawnFrame_ = Time::Frame();
  if (device_.lock() != device) {
    Release();
    const Bitmap loaded = load_ ? load_() : Bitmap();
    const Bitmap& bitmap = load_ ? loaded : writable_;
    uploaded_ = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  bitmap.width, bitmap.height);
    if (!uploaded_) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    device_ = device;
    SDL_SetTextureBlendMode(uploaded_, PremultipliedBlend());
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    UploadRows(uploaded_, bitmap, 0, bitmap.height);
  } else if (dirtyTop_ < dirtyBottom_) {
    UploadRows(uploaded_, writable_, dirtyTop_, dirtyBottom_);
  }
  dirtyTop_ = dirtyBottom_ = 0;
  return uploaded_;
}

void Texture::Release() const {
  // A device takes its textures with it.
  if (!device_.expired()) SDL_DestroyTexture(uploaded_);
  device_.reset();
  uploaded_ = nullptr;
}

const Texture& Texture::Greyed() const {
  if (!load_) return *this;
  if (!greyed_) {
    greyed_ =
        std::make_unique<Texture>(width_, height_, hasWhiteCorner_, [this] { return WithoutHue(load_()); });
  }
  return *greyed_;
}

std::size_t Texture::UploadedBytes() const {
  return device_.expired() ? 0 : std::size_t(width_) * height_ * sizeof(Pixel);
}

}  // namespace ink
