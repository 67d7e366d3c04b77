#include "bake/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/Surface.h"

namespace ink::bake {
namespace {

/// Pixels to a design unit: the interface is laid out on 720 lines and is to be sharp on 1080.
constexpr float kDefaultScale = 1.5f;
constexpr int kMargin = 2;
/// What every graphics device can hold, 4096, less the image's margins and the white corner of 32 texels and
/// the clear texel that even a page of its own keeps.
constexpr float kLongestSide = 4096 - 2 * kMargin - 33;
constexpr int kLargeSide = 1400;
constexpr int kLargeArea = 560 * 560;
constexpr std::array<float, 2> kFlagSize{64, 48};
/// Bilinear filtering is smooth down to half size, so each copy is half the one before.
constexpr int kMostReductions = 3;
constexpr int kSmallestCopy = 12;
/// A copy at least this large is cut into cells, and the empty ones are not drawn. Smaller ones are drawn
/// small, where the triangles would cost more than the pixels that they save.
constexpr int kSmallestCut = 128;
constexpr int kSmallestCutArea = 300 * 300;
constexpr int kCellPixels = 32;
/// A sparse copy, such as a sky of stars, is cut into cells half as wide if they cover at most this share of
/// what the wide ones do: such a picture is soft and drawn magnified, where the pixels left out are worth
/// more than the triangles added.
constexpr double kFineCellShare = 0.5;
/// Cells are worth drawing apart only if this share of the copy or more is empty.
constexpr double kLeastSaving = 0.2;
/// A copy whose cells would save too little, such as a round glow, is drawn as a polygon of this many sides
/// around what it holds, if that leaves out this share of it or more.
constexpr int kOutlineSides = 16;
constexpr double kLeastOutlineSaving = 0.1;
/// A file is read from start to end by one thread, so a copy of more pixels than this is stored in bands of
/// rows, each of about this many, which the game reads at once.
constexpr int kBandPixels = 1 << 17;

/// A source file, and what its root attributes say.
struct Source {
  const fs::path& file;
  const std::string& content;
  std::array<float, 2> size = kFlagSize;  ///< In design units.
  std::array<float, 2> pivot{0.5f, 0.5f};
  std::array<float, 4> slice{};
  bool tiled = false;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

[[noreturn]] void Fail(const Source& source, std::ptrdiff_t offset, std::string_view message) {
  const auto line = 1 + std::count(source.content.begin(), source.content.begin() + offset, '\n');
  throw std::runtime_error(fmt::format("{}:{}: {}", source.file.string(), line, message));
}

template <size_t N>
bool ReadNumbers(const Source& source, pugi::xml_node root, const char* name, std::array<float, N>& values) {
  const pugi::xml_attribute attribute = root.attribute(name);
  if (!attribute) return false;
  std::istringstream text(attribute.value());
  for (float& value : values) text >> value;
  if (std::string rest; !text || text >> rest) {
    Fail(source, root.offset_debug(), fmt::format("{}=\"{}\" needs {} numbers", name, attribute.value(), N));
  }
  return true;
}

/// Returns the scale that the picture asks for.
float ReadRootAttributes(Source& source) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(source.content.c_str());
  if (!parsed) Fail(source, parsed.offset, parsed.description());
  const pugi::xml_node root = document.document_element();

  std::array<float, 4> viewBox{};
  ReadNumbers(source, root, "viewBox", viewBox);
  source.size = {root.attribute("width").as_float(viewBox[2]), root.attribute("height").as_float(viewBox[3])};
  ReadNumbers(source, root, "data-pivot", source.pivot);
  ReadNumbers(source, root, "data-slice", source.slice);
  source.tiled = !root.attribute("data-tile").empty();
  std::array scale{kDefaultScale};
  ReadNumbers(source, root, "data-scale", scale);
  if (std::min({source.size[0], source.size[1], scale[0]}) <= 0) {
    Fail(source, root.offset_debug(), "width, height and data-scale must be above zero");
  }
  return std::min(scale[0], kLongestSide / std::max(source.size[0], source.size[1]));
}

Surface RenderSvg(const Source& source) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.content.data()), source.content.size(),
                                &error),
      g_object_unref);
  Surface surface(source.pixelWidth, source.pixelHeight);
  if (svg) {
    const Surface::Context context = surface.Paint();
    const RsvgRectangle viewport{0, 0, source.size[0], source.size[1]};
    cairo_scale(context.get(), source.pixelWidth / viewport.width, source.pixelHeight / viewport.height);
    rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error);
  }
  const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
  if (failure) Fail(source, 0, failure->message);
  return surface;
}

Surface ResizePng(const Source& source) {
  const Surface png(source.file);
  return png.Resized({0, 0, png.Width(), png.Height()}, source.pixelWidth, source.pixelHeight);
}

Surface Render(Source& source) {
  const bool isSvg = source.file.extension() == ".svg";
  const float scale = isSvg ? ReadRootAttributes(source) : kDefaultScale;
  source.pixelWidth = static_cast<int>(std::ceil(source.size[0] * scale));
  source.pixelHeight = static_cast<int>(std::ceil(source.size[1] * scale));
  return isSvg ? RenderSvg(source) : ResizePng(source);
}

/// The runs of cells of a grid of cells `cellPixels` wide along each row, from the top, that hold any pixel
/// within the margin's reach of them.
struct Cells {
  int columns = 0;
  int rows = 0;
  std::vector<std::array<int, 3>> runs;
  int used = 0;
  /// The pixels of the cells that hold any.
  long area = 0;
};

Cells CutIntoCells(const Surface& image, int cellPixels) {
  const int width = image.Width() - 2 * kMargin, height = image.Height() - 2 * kMargin;
  Cells cells{(width + cellPixels - 1) / cellPixels, (height + cellPixels - 1) / cellPixels};
  const auto edge = [](int cell, int count, int pixels) { return cell * pixels / count; };
  for (int row = 0; row < cells.rows; ++row) {
    const int top = edge(row, cells.rows, height), bottom = edge(row + 1, cells.rows, height);
    for (int column = 0; column < cells.columns;) {
      const auto isUsed = [&](int cell) {
        const int left = edge(cell, cells.columns, width), right = edge(cell + 1, cells.columns, width);
        return !image.IsClear({left, top, right - left + 2 * kMargin, bottom - top + 2 * kMargin});
      };
      int end = column;
      while (end < cells.columns && isUsed(end)) ++end;
      if (end > column) cells.runs.push_back({row, column, end});
      cells.used += end - column;
      cells.area +=
          long{edge(end, cells.columns, width) - edge(column, cells.columns, width)} * (bottom - top);
      column = end + 1;
    }
  }
  return cells;
}

/// The index's `cells` line, or nothing if leaving out the empty cells would save little.
std::string CellLine(const Surface& image) {
  const int width = image.Width() - 2 * kMargin, height = image.Height() - 2 * kMargin;
  if (std::min(width, height) < kSmallestCut || width * height < kSmallestCutArea) return {};
  Cells cells = CutIntoCells(image, kCellPixels);
  if (Cells fine = CutIntoCells(image, kCellPixels / 2);
      static_cast<double>(fine.area) <= kFineCellShare * static_cast<double>(cells.area)) {
    cells = std::move(fine);
  }
  if (cells.used > (1 - kLeastSaving) * cells.columns * cells.rows) return {};
  std::string line = fmt::format("cells {} {} {}", cells.columns, cells.rows, cells.runs.size());
  for (const auto& run : cells.runs) line += fmt::format(" {}", fmt::join(run, " "));
  return line + "\n";
}

using Point = std::array<double, 2>;

double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1]; }

/// The part of the convex polygon `points` on the side of the line `normal . p = reach` that `normal` points
/// away from.
std::vector<Point> ClipPolygon(const std::vector<Point>& points, const Point& normal, double reach) {
  std::vector<Point> kept;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& from = points[i];
    const Point& to = points[(i + 1) % points.size()];
    const double a = Dot(normal, from) - reach, b = Dot(normal, to) - reach;
    if (a <= 0) kept.push_back(from);
    if ((a < 0) != (b < 0) && a != b) {
      const double t = a / (a - b);
      kept.push_back({from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t});
    }
  }
  return kept;
}

double PolygonArea(const std::vector<Point>& points) {
  double twice = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return std::abs(twice) / 2;
}

/// The index's `outline` line: the polygon of `kOutlineSides` sides that bounds all pixels of the copy
/// within filtering's reach, cut to the copy, or nothing if it would leave out little.
std::string OutlineLine(const Surface& image) {
  const double width = image.Width() - 2 * kMargin, height = image.Height() - 2 * kMargin;
  if (std::min(width, height) < kSmallestCut) return {};
  // The corners of what each row holds, grown by the margin, in pixels from the top left within it.
  std::vector<Point> held;
  for (int y = 0; y < image.Height(); ++y) {
    int left = 0;
    while (left < image.Width() && image.IsClear({left, y, 1, 1})) ++left;
    if (left == image.Width()) continue;
    int right = image.Width() - 1;
    while (image.IsClear({right, y, 1, 1})) --right;
    for (const double x : {left - 2.0 * kMargin, right + 1.0}) {
      for (const double row : {y - 2.0 * kMargin, y + 1.0}) held.push_back({x, row});
    }
  }
  if (held.empty()) return {};
  std::vector<Point> polygon{{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (int side = 0; side < kOutlineSides; ++side) {
    const double angle = 2 * std::numbers::pi * side / kOutlineSides;
    const Point normal{std::cos(angle), std::sin(angle)};
    double reach = Dot(normal, held.front());
    for (const Point& point : held) reach = std::max(reach, Dot(normal, point));
    polygon = ClipPolygon(polygon, normal, reach);
  }
  if (polygon.size() < 3 || PolygonArea(polygon) > (1 - kLeastOutlineSaving) * width * height) return {};
  std::string line = fmt::format("outline {}", polygon.size());
  for (const auto& [x, y] : polygon) line += fmt::format(" {:.5f} {:.5f}", x / width, 1 - y / height);
  return line + "\n";
}

int BandRows(const Surface& image) { return std::max(1, kBandPixels / image.Width()); }

/// Stores the image as one file, or in bands if it is large, and returns the names of the files, top first.
std::vector<std::string> StoreBands(const Surface& image, const std::string& name, const Cache& cache) {
  if (image.Width() * image.Height() <= kBandPixels) {
    cache.Store(name + ".png", [&](const fs::path& draft) { image.Save(draft); });
    return {name + ".png"};
  }
  std::vector<std::string> bands;
  const int rows = BandRows(image);
  for (int top = 0; top < image.Height(); top += rows) {
    const Surface band = image.Cropped({0, top, image.Width(), std::min(rows, image.Height() - top)});
    const std::string& file = bands.emplace_back(fmt::format("{}-{}.png", name, bands.size()));
    cache.Store(file, [&](const fs::path& draft) { band.Save(draft); });
  }
  return bands;
}

/// The index's `solid` line if the middle of a nine-slice, with filtering's reach around it, is opaque in
/// this copy. `slice` holds the borders as shares of the sprite: left, top, right, bottom.
std::string SolidLine(const Surface& image, const std::array<double, 4>& slice) {
  if (slice == std::array<double, 4>{}) return {};
  const int width = image.Width() - 2 * kMargin, height = image.Height() - 2 * kMargin;
  const int left = static_cast<int>(std::floor(slice[0] * width)) - kMargin;
  const int top = static_cast<int>(std::floor(slice[1] * height)) - kMargin;
  const int right = width - static_cast<int>(std::floor(slice[2] * width)) + kMargin;
  const int bottom = height - static_cast<int>(std::floor(slice[3] * height)) + kMargin;
  if (right <= left || bottom <= top) return {};
  return image.IsOpaque({left + kMargin, top + kMargin, right - left, bottom - top}) ? "solid\n" : "";
}

/// The index's `opaque` line: how many rows of the copy within its margin, from its foot, are opaque across
/// its whole width, margins included; or nothing if none are, or if the copy does not reach the foot or both
/// sides of the sprite.
std::string OpaqueLine(const Surface& image, const std::array<double, 4>& covered) {
  if (covered[0] > 0 || covered[1] > 0 || covered[2] < 1) return {};
  const int height = image.Height() - 2 * kMargin;
  int rows = 0;
  while (rows < height && image.IsOpaque({0, kMargin + height - 1 - rows, image.Width(), 1})) ++rows;
  return rows > 0 ? fmt::format("opaque {}\n", rows) : "";
}

/// Stores the images, and returns their lines of the index.
std::string StoreImages(const Surface& whole, bool tiled, const std::array<double, 4>& slice,
                        const std::string& digest, const Cache& cache) {
  const double width = whole.Width();
  const double height = whole.Height();
  // Large pictures are scenery: mostly empty, and never seen much smaller.
  const bool isLarge = std::max(width, height) > kLargeSide || width * height > kLargeArea;
  const Box used = isLarge ? whole.UsedBox() : Box{0, 0, whole.Width(), whole.Height()};
  const std::array covered{used.x / width, 1 - (used.y + used.height) / height, (used.x + used.width) / width,
                           1 - used.y / height};
  std::string lines;
  Box copy = used;
  for (int level = 0; level <= (isLarge ? 0 : kMostReductions); ++level) {
    const Surface image = whole.Resized(used, copy.width, copy.height).WithMargin(kMargin, tiled);
    const std::vector<std::string> bands = StoreBands(image, fmt::format("{}-{}", digest, level), cache);
    lines += fmt::format("image {} {} {} {} {:g}\n", bands.front(), image.Width(), image.Height(), kMargin,
                         fmt::join(covered, " "));
    const std::string cells = CellLine(image);
    lines += cells.empty() ? OutlineLine(image) : cells;
    if (!isLarge) lines += SolidLine(image, slice);
    lines += OpaqueLine(image, covered);
    if (bands.size() > 1) lines += fmt::format("bands {} {}\n", BandRows(image), fmt::join(bands, " "));
    copy = {0, 0, (copy.width + 1) / 2, (copy.height + 1) / 2};
    if (std::min(copy.width, copy.height) < kSmallestCopy) break;
  }
  return lines;
}

/// The borders of a nine-slice as shares of its size: left, top, right, bottom.
std::array<double, 4> SliceShares(const Source& source) {
  return {source.slice[0] / source.size[0], source.slice[1] / source.size[1],
          source.slice[2] / source.size[0], source.slice[3] / source.size[1]};
}

}  // namespace

Picture::Picture(fs::path file)
    : file_(std::move(file)), content_(ReadFile(file_)), digest_(Digest(content_)) {}

void Picture::Bake(const Cache& cache) const {
  if (IsCached(cache)) return;
  Source source{file_, content_};
  const Surface whole = Render(source);
  const std::string entry = fmt::format(
      "{} {} {}\n{}", fmt::join(source.size, " "), fmt::join(source.pivot, " "), fmt::join(source.slice, " "),
      StoreImages(whole, source.tiled, SliceShares(source), digest_, cache));
  cache.Store(EntryName(), [&](const fs::path& draft) { WriteFile(draft, entry); });
}

std::string Picture::IndexLines(const Cache& cache) const {
  return fmt::format("sprite {} {}", file_.stem().string(), ReadFile(cache.PathOf(EntryName())));
}

std::vector<std::string> Picture::Images(const Cache& cache) const {
  std::vector<std::string> images;
  std::istringstream entry(ReadFile(cache.PathOf(EntryName())));
  for (std::string line; std::getline(entry, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "image") {
      words >> images.emplace_back();
    } else if (word == "bands") {
      // The first is the image's own.
      words >> word >> word;
      while (words >> word) images.push_back(word);
    }
  }
  return images;
}

bool Picture::IsCached(const Cache& cache) const {
  return cache.Has(EntryName()) &&
         std::ranges::all_of(Images(cache), [&](const std::string& image) { return cache.Has(image); });
}

}  // namespace ink::bake
