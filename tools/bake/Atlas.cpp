/*
 * Arranges the pictures of an atlas on pages, draws each page to an image in the cache and writes
 * the text that tells where the copies lie. Pack fills the pages and has to run before they are
 * composed or indexed. Placements point into the atlas's own list of pictures, so that list must
 * not change after packing.
 */
#include "bake/Atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace ink::bake {
namespace {

constexpr int kPageSide = 2048;
// Kept on all sides of a copy, so two neighbours lie at least 4 pixels apart.
constexpr int kMargin = 2;
/// As `Texture::kWhiteCorner`: plain shapes are drawn from these pixels.
constexpr int kWhiteCorner = 4;
/// Bilinear filtering is smooth down to half size, so each copy is half the one before.
constexpr int kMostReductions = 3;
constexpr int kSmallestCopy = 12;

using Placement = Page::Placement;

/// Fills pages row by row. Given the tallest first, it wastes little.
class ShelfPacker {
 public:
  // The packer begins with a page of its own and leaves those already in the list alone. It then
  // works on the last page of the list, so nothing else may add pages while it is in use.
  ShelfPacker(std::vector<Page>& pages, int width) : pages_(pages), width_(width) {}

  // A copy of 100 by 50 takes up 104 by 54. As the first on a page it lies at 6, 2, and the next
  // one's space begins at 108.
  void Add(Placement placement) {
    const int width = placement.box.width + 2 * kMargin;
    const int height = placement.box.height + 2 * kMargin;
    // The page's height is the foot of its tallest copy so far, so the new row overlaps nothing.
    // Before the first page is started, the last page in the list would be another packer's, or
    // there would be none.
    if (started_ && x_ + width > width_) {
      x_ = 0;
      y_ = pages_.back().height;
    }
    if (!started_ || y_ + height > kPageSide) StartPage();
    Page& page = pages_.back();
    placement.box.x = x_ + kMargin;
    placement.box.y = y_ + kMargin;
    page.placements.push_back(placement);
    x_ += width;
    // The page grows with its contents, so a copy wider than the packer's width gets a row to
    // itself and widens the page.
    page.width = std::max(page.width, x_);
    page.height = std::max(page.height, y_ + height);
  }

 private:
  void StartPage() {
    pages_.emplace_back();
    started_ = true;
    // Only the first row has to step past the white corner. Later rows start at 0 and clear it,
    // because the two margins alone make the first row 4 pixels high.
    x_ = kWhiteCorner;
    y_ = 0;
  }

  std::vector<Page>& pages_;
  int width_;
  int x_ = 0;
  int y_ = 0;
  bool started_ = false;
};

// The full size is always added, however small. A picture of 100 by 40 gets a copy of 50 by 20 as
// well, but not one of 25 by 10, which is under the least side.
void AddCopies(const Picture& picture, std::vector<Placement>& copies) {
  Box box = picture.used;
  for (int level = 0; level <= kMostReductions; ++level) {
    copies.push_back({&picture, box});
    box = {0, 0, (box.width + 1) / 2, (box.height + 1) / 2};
    if (std::min(box.width, box.height) < kSmallestCopy) break;
  }
}

// The last four numbers are the part of the whole picture that the copy covers, as shares, with
// heights measured from the foot. In a picture 100 high, a used box from 10 to 70 gives a bottom
// of 0.3 and a top of 0.9.
std::string ImageLine(size_t page, const Placement& placement) {
  const Picture& picture = *placement.picture;
  const Box& box = placement.box;
  const Box& used = picture.used;
  const double width = picture.pixelWidth;
  const double height = picture.pixelHeight;
  return fmt::format("image {} {} {} {} {} {:g} {:g} {:g} {:g}\n", page, box.x, box.y, box.width, box.height,
                     used.x / width, 1 - (used.y + used.height) / height, (used.x + used.width) / width,
                     1 - used.y / height);
}

}  // namespace

std::string Page::FileName() const {
  std::string inputs;
  for (const auto& [picture, box] : placements) {
    inputs += fmt::format("{} {} {} {};", picture->digest, box.x, box.y, box.width);
  }
  return Digest(inputs) + ".png";
}

void Page::Compose(const Cache& cache) const {
  if (cache.Has(FileName())) return;
  Surface page(width, height);
  for (const auto& [picture, box] : placements) {
    // The raster must already be in the cache. Each copy is reduced from it directly, not from the
    // next larger copy, so blur does not build up.
    const Surface raster(cache.PathOf(picture->RasterName()));
    page.Stamp(raster.Resized(picture->used, box.width, box.height), box, kMargin, picture->tiled);
  }
  const Surface::Context context = page.Paint();
  cairo_set_source_rgb(context.get(), 1, 1, 1);
  cairo_rectangle(context.get(), 0, 0, kWhiteCorner, kWhiteCorner);
  cairo_fill(context.get());
  cache.Store(FileName(), [&](const fs::path& draft) { page.Save(draft); });
}

// Does not look at the pages, so the name can be had before packing.
std::string Atlas::IndexName() const {
  std::string inputs;
  for (const Picture& picture : pictures) inputs += picture.file.stem().string() + ' ' + picture.digest;
  return Digest(inputs) + ".atlas";
}

void Atlas::Pack() {
  std::vector<Placement> copies;
  for (const Picture& picture : pictures) {
    if (picture.IsLarge()) {
      // A packer used for one picture gives it a page to itself, without reduced copies.
      ShelfPacker(pages, kPageSide).Add({&picture, picture.used});
    } else {
      AddCopies(picture, copies);
    }
  }
  // The packer wants the tallest first. A stable sort keeps equal heights in the order of the
  // pictures, so the same input gives the same pages and file names.
  std::ranges::stable_sort(copies, std::greater(), [](const Placement& copy) { return copy.box.height; });
  // Margins are left out of the sum. An area of 250000 has a root of 500 and gives a width of 650.
  // Without any small pictures no page is added.
  double area = 0;
  for (const Placement& copy : copies) area += copy.box.width * copy.box.height;
  // A page about as wide as it is high leaves the least room empty at the end of the last row.
  ShelfPacker packer(pages, std::min(static_cast<int>(std::sqrt(area) * 1.3), kPageSide));
  for (const Placement& copy : copies) packer.Add(copy);
}

std::string Atlas::Index() const {
  std::string index;
  // A picture's copies may lie on several pages, so their lines are gathered here first. Taller
  // copies were placed earlier, which puts the sharpest first.
  std::map<const Picture*, std::string> images;
  for (size_t i = 0; i < pages.size(); ++i) {
    index += fmt::format("page {} {} {}\n", pages[i].FileName(), pages[i].width, pages[i].height);
    for (const Placement& placement : pages[i].placements)
      images[placement.picture] += ImageLine(i, placement);
  }
  // Goes by the list and not by the map, whose order depends on addresses.
  for (const Picture& picture : pictures) {
    index += fmt::format("sprite {} {} {} {}\n{}", picture.file.stem().string(), fmt::join(picture.size, " "),
                         fmt::join(picture.pivot, " "), fmt::join(picture.slice, " "), images[&picture]);
  }
  return index;
}

}  // namespace ink::bake
