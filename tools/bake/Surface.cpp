/*
 * Wraps cairo image surfaces for the bake: loading and saving PNG files, scanning pixels, and
 * copying parts into new surfaces. A failed create, load or save throws through one shared check.
 * The scans flush the surface and then read its memory row by row as 32-bit pixels with alpha in
 * the top byte. The copies leave this surface as it is and paint it into a fresh one, shifted so
 * that the wanted part lands where it should.
 */
#include "bake/Surface.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace ink::bake {
namespace {

void Check(cairo_status_t status, const std::string& subject) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  throw std::runtime_error(subject + ": " + cairo_status_to_string(status));
}

}  // namespace

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  // Cairo returns a surface in an error state rather than null, so the status tells of failure.
  // When this throws, the member is already built and frees the surface.
  Check(cairo_surface_status(surface_.get()), "a new picture");
}

Surface::Surface(const std::filesystem::path& png)
    : surface_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {
  Check(cairo_surface_status(surface_.get()), png);
}

void Surface::Save(const std::filesystem::path& png) const {
  Check(cairo_surface_write_to_png(surface_.get(), png.c_str()), png);
}

Box Surface::UsedBox() const {
  // Cairo may still hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
  const int width = Width();
  int left = width, right = 0, top = Height(), bottom = 0;
  for (int y = 0; y < Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    int first = 0, last = width;
    while (first < last && row[first] == 0) ++first;
    while (first < last && row[last - 1] == 0) --last;
    // An empty row must not move the top or the bottom.
    if (first == last) continue;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // Nothing was found, so a single pixel stands in and the box never has a size of zero.
  if (left >= right) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // In a picture 10 wide with columns 3 to 5 used, left is 3 and right 6; the spare pixel makes
  // them 2 and 7, a width of 5.
  return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, Height()) - top};
}

bool Surface::IsClear(const Box& box) const {
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
  const int left = std::max(box.x, 0), right = std::min(box.x + box.width, Width());
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, Height()); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    // A box wholly left of the picture has a right below 0; the max makes that an empty range, not
    // a reversed one.
    if (std::any_of(row + left, row + std::max(left, right),
                    [](std::uint32_t pixel) { return pixel != 0; })) {
      return false;
    }
  }
  return true;
}

bool Surface::IsOpaque(const Box& box) const {
  // Without this test the loop would read outside the pixels.
  if (box.x < 0 || box.y < 0 || box.x + box.width > Width() || box.y + box.height > Height()) return false;
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
  for (int y = box.y; y < box.y + box.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    if (std::any_of(row + box.x, row + box.x + box.width,
                    [](std::uint32_t pixel) { return pixel >> 24 != 0xff; })) {
      return false;
    }
  }
  return true;
}

Surface Surface::Resized(const Box& from, int width, int height) const {
  Surface result(width, height);
  const Context context = result.Paint();
  // The scale comes before the source, so the offsets below count in this picture's pixels. Taking
  // 100 by 50 from (10, 20) down to 50 by 25 scales by 0.5 and puts pixel (10, 20) at the origin.
  cairo_scale(context.get(), double(width) / from.width, double(height) / from.height);
  cairo_set_source_surface(context.get(), surface_.get(), -from.x, -from.y);
  // Filtering at the picture's edge repeats the edge pixels; otherwise the border would fade into
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_paint(context.get());
  return result;
}

Surface Surface::Cropped(const Box& box) const {
  Surface result(box.width, box.height);
  const Context context = result.Paint();
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context.get(), surface_.get(), -box.x, -box.y);
  cairo_paint(context.get());
  return result;
}

Surface Surface::WithMargin(int margin, bool tiled) const {
  Surface result(Width() + 2 * margin, Height() + 2 * margin);
  const Context context = result.Paint();
  cairo_set_source_surface(context.get(), surface_.get(), margin, margin);
  // A tiled picture continues with its opposite edge, any other with its nearest edge pixel.
  cairo_pattern_set_extend(cairo_get_source(context.get()), tiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_paint(context.get());
  return result;
}

}  // namespace ink::bake
