#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
  /// A page keeps at least this many pixels of its top left corner white, so that plain shapes can join its
  /// batch.
  static constexpr int kWhiteCorner = 4;

  /// A PNG file that belongs at a place on the page.
  struct Patch {
    const std::filesystem::path* file = nullptr;  ///< Must outlive the texture.
    int x = 0;
    int y = 0;
    bool greyed = false;
  };

  /// Brings the device's copy of a page up to date, given whether that copy is new and so blank but for the
  /// white corner.
  using Painting =
      std::function<void(const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew)>;

  /// An empty page, filled through `Write` or `Paste`, that keeps a white corner `whiteCorner` pixels square.
  /// Leave that square alone.
  Texture(int width, int height, int whiteCorner = kWhiteCorner)
      : width_(width), height_(height), whiteCorner_(whiteCorner) {}
  /// A page that `paint` brings up to date on the device, each time before it is drawn from.
  Texture(int width, int height, Painting paint) : width_(width), height_(height), paint_(std::move(paint)) {}
  /// A picture that the device draws on, as on the window, and that is drawn from afterwards. Only the device
  /// has what it shows, and a new copy shows nothing.
  struct DrawnOn {};
  Texture(int width, int height, DrawnOn)
      : width_(width), height_(height), paint_([](const auto&, SDL_Texture&, bool) {}), isDrawnOn_(true) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Tells what this page shows from what any page, this one or another, showed at any other time: it is
  /// new for each page made and each time something is put on one, so a page made where another was freed
  /// never shares it.
  std::uint64_t Content() const { return content_; }
  /// Tells that what the page shows has changed, as a painted page's painter does.
  void Changed();

  /// Replaces a rectangle of the page; `pixels` holds its rows, top first. Safe while drawing. The pixels
  /// are kept only until they reach the device, and the rest of the page is transparent there.
  void Write(int x, int y, int width, int height, std::span<const Pixel> pixels);

  /// True once what `Write` put on the page is gone: its device went, or it had to move to another one.
  /// Whoever wrote it should start a new page.
  bool IsLost() const;

  /// Adds a file that is read when the page is next drawn, and of which main memory keeps no copy.
  void Paste(const Patch& patch) {
    patches_.push_back(patch);
    Changed();
  }
  void ReservePatches(std::size_t count) { patches_.reserve(count); }

  /// Takes over the device's copy of `page`, a page of the same size that is going, so that this one need not
  /// be made anew. What the copy showed stays where this page puts nothing: only for pages that are pasted
  /// on, whose pictures never reach beyond what they paste.
  void TakeCopyOf(Texture& page);
  /// Whether the device has a copy, made for the last window or for this one.
  bool HasCopy() const { return !device_.expired(); }
  /// Whether the device has yet to get a copy, or what was put on the page since its copy was brought up to
  /// date.
  bool IsPending() const { return !HasCopy() || uploadedPatches_ < patches_.size() || !written_.empty(); }

  /// The device's copy, brought up to date. For the renderer.
  SDL_Texture* Upload(const std::shared_ptr<SDL_Renderer>& device) const;

  /// Reads the files that the next `Upload` of these pages would read, several at a time, so that a frame
  /// that shows many new pictures waits less for them. Meanwhile it makes the device's copies of those that
  /// need one, which takes a while for a large page.
  static void ReadAhead(std::span<const Texture* const> pages, const std::shared_ptr<SDL_Renderer>& device);

  /// How many device copies have been destroyed so far, by any texture.
  static std::uint64_t CopiesDestroyed();

 private:
  static std::uint64_t NextContent();
  bool IsNewOn(const std::shared_ptr<SDL_Renderer>& device) const { return device_.lock() != device; }
  /// Makes the device's copy, blank where the page is written to, unless it is there already. A painted page
  /// is left to `Upload`, which tells its painter whether its copy is new.
  void MakeOn(const std::shared_ptr<SDL_Renderer>& device) const;
  void CreateOn(const std::shared_ptr<SDL_Renderer>& device) const;
  void Release() const;

  /// Pixels on their way to the device.
  struct Written {
    int x = 0;
    int y = 0;
    Bitmap pixels;
  };

  int width_;
  int height_;
  std::uint64_t content_ = NextContent();
  int whiteCorner_ = kWhiteCorner;
  mutable std::vector<Written> written_;
  bool isWritten_ = false;
  mutable bool isLost_ = false;
  /// Whether the device's copy has been cleared, which a page that is written to needs.
  mutable bool isBlank_ = false;
  std::vector<Patch> patches_;
  Painting paint_;
  bool isDrawnOn_ = false;
  mutable std::size_t uploadedPatches_ = 0;
  /// Patches read by `ReadAhead`, by their place in `patches_`.
  mutable std::vector<std::pair<std::size_t, std::optional<Bitmap>>> readAhead_;
  mutable std::weak_ptr<SDL_Renderer> device_;
  mutable SDL_Texture* uploaded_ = nullptr;
};

}  // namespace ink
