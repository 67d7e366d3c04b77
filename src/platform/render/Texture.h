#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace ink {

/// One pixel, its colour premultiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

  Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// A picture that the graphics device can draw from. Nothing is read or uploaded until it is first
/// drawn, so a run without a window pays nothing for it. Texture coordinates run from (0, 0) at the
/// top left to (1, 1) at the bottom right. It may outlive the window.
class Texture {
 public:
  /// A page keeps this many pixels of its top left corner white, so that plain shapes can join its batch.
  static constexpr int kWhiteCorner = 4;

  /// An empty page that is filled through `Write`. Leave the `kWhiteCorner` square alone.
  Texture(int width, int height);
  /// A texture whose pixels `load` produces whenever they have to be uploaded.
  Texture(int width, int height, bool hasWhiteCorner, std::function<Bitmap()> load);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasWhiteCorner() const { return hasWhiteCorner_; }

  /// Replaces a rectangle of a writable page; `pixels` holds its rows, top first. Safe while drawing.
  void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);

  /// The device's copy, brought up to date. For the renderer.
  SDL_Texture* Upload(const std::shared_ptr<SDL_Renderer>& device) const;
  /// Frees the device's copy; the next draw uploads it again.
  void Release() const;

  /// The same picture without its hue. A writable page is taken to be white, and is its own twin.
  const Texture& Greyed() const;

  /// Zero while the device holds no copy.
  std::size_t UploadedBytes() const;
  std::int64_t LastDrawnFrame() const { return lastDrawnFrame_; }

 private:
  int width_;
  int height_;
  bool hasWhiteCorner_;
  std::function<Bitmap()> load_;
  Bitmap writable_;
  mutable int dirtyTop_ = 0;
  mutable int dirtyBottom_ = 0;
  mutable std::weak_ptr<SDL_Renderer> device_;
  mutable SDL_Texture* uploaded_ = nullptr;
  mutable std::int64_t lastDrawnFrame_ = 0;
  mutable std::unique_ptr<Texture> greyed_;
};

}  // namespace ink
