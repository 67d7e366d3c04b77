#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace ink::bake {

/// A rectangle of pixels, counted from the top left.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in memory. Failures throw.
class Surface {
 public:
  using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Surface(int width, int height);
  explicit Surface(const std::filesystem::path& png);

  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }

  Context Paint() { return {cairo_create(surface_.get()), cairo_destroy}; }
  void Save(const std::filesystem::path& png) const;

  /// The box around all that is not transparent, with a pixel to spare for filtering.
  Box UsedBox() const;
  /// Whether every pixel of `box` that lies on the picture is transparent.
  bool IsClear(const Box& box) const;
  /// Whether every pixel of `box` lies on the picture and is opaque.
  bool IsOpaque(const Box& box) const;
  /// The part `box`, pixel for pixel.
  Surface Cropped(const Box& box) const;
  /// The part `from`, resampled to the given size.
  Surface Resized(const Box& from, int width, int height) const;
  /// Continued for `margin` pixels on every side, so that filtering takes in nothing of its neighbours.
  Surface WithMargin(int margin, bool tiled) const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace ink::bake
