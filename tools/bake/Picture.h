#pragma once

#include <string>
#include <vector>

#include "bake/Cache.h"

namespace ink::bake {

/// One source file and the sprite that it becomes: a PNG at full size and, unless that is large, smaller
/// copies.
class Picture {
 public:
  explicit Picture(fs::path file);

  /// Renders into the cache, unless it is there already. Throws, with file and line, on a malformed source.
  void Bake(const Cache& cache) const;

  /// The sprite's lines in its folder's index: the sprite, then its images, sharpest first.
  ///
  ///     sprite NAME WIDTH HEIGHT PIVOT_X PIVOT_Y LEFT TOP RIGHT BOTTOM
  ///     image FILE WIDTH HEIGHT MARGIN COVERED_LEFT COVERED_BOTTOM COVERED_RIGHT COVERED_TOP
  ///     cells COLUMNS ROWS COUNT [ROW FIRST END]...
  ///     outline COUNT [X Y]...
  ///     solid
  ///     opaque ROWS
  ///     bands ROWS FILE...
  ///
  /// The optional `cells` line cuts the image within its margin into a grid, and lists the runs of cells on
  /// each row, from the top, that are not empty; `END` is the first cell after the run. An image without
  /// cells may have an `outline` instead: a convex polygon, with corners from 0 to 1 over the image within
  /// its margin, y up, outside which it is clear as far as filtering reaches. A `solid` line says that the
  /// middle of a nine-slice is opaque in that image, as far as filtering reaches around it. An `opaque` line
  /// says that the lowest `ROWS` rows of the image within its margin are opaque across all of its width and
  /// its margins, in an image that reaches the foot and both sides of the sprite. The optional
  /// `bands` line says that the image is stored in several files, top first, each of `ROWS` rows but the
  /// last, which may have fewer; the image's `FILE` is the first of them.
  std::string IndexLines(const Cache& cache) const;

  /// The names of its images in the cache.
  std::vector<std::string> Images(const Cache& cache) const;

 private:
  std::string EntryName() const { return digest_ + ".sprite"; }
  bool IsCached(const Cache& cache) const;

  fs::path file_;
  std::string content_;
  std::string digest_;
};

}  // namespace ink::bake
