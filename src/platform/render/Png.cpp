#include "platform/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <span>
#include <stdexcept>

namespace ink {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Pixel);

/// An opaque picture needs no premultiplying, and SDL's general conversion takes several times as long as
/// this for the full-screen scenery, which is all opaque.
Bitmap Opaque(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch;
    for (Pixel& pixel : std::span(&bitmap.At(0, y), std::size_t(surface.w))) {
      pixel = {from[0], from[1], from[2], SDL_ALPHA_OPAQUE};
      from += 3;
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Png::Load(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"),
                                                                  SDL_RWclose);
  if (!stream || !IMG_isPNG(stream.get())) return std::nullopt;
  Surface surface(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface);
  if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24) return Opaque(*surface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  // SDL premultiplies only ARGB words, but all that matters is that alpha is the high byte, as it is here.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * kPixelBytes);
  return bitmap;
}

void Png::Prepare() { IMG_Init(IMG_INIT_PNG); }

void Png::Save(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 0, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!surface ||
      SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                        bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGB24, surface->pixels,
                        surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace ink
