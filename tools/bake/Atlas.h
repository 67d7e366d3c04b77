#pragma once

#include <string>
#include <vector>

#include "bake/Picture.h"

namespace ink::bake {

/// One texture of an atlas, and the copies of pictures that lie on it.
struct Page {
  struct Placement {
    const Picture* picture = nullptr;
    Box box;
  };

  /// Follows from what is on the page, so an unchanged page is never composed twice.
  std::string FileName() const;
  void Compose(const Cache& cache) const;

  int width = 0;
  int height = 0;
  std::vector<Placement> placements;
};

/// The pictures of one folder.
struct Atlas {
  /// Follows from the names and contents of the pictures.
  std::string IndexName() const;

  /// Lays the prepared pictures out on pages, the small ones together with reduced copies of themselves.
  void Pack();

  /// What the game reads: the pages, then each sprite followed by its images, sharpest first.
  ///
  ///     page FILE WIDTH HEIGHT
  ///     sprite NAME WIDTH HEIGHT PIVOT_X PIVOT_Y LEFT TOP RIGHT BOTTOM
  ///     image PAGE X Y WIDTH HEIGHT COVERED_LEFT COVERED_BOTTOM COVERED_RIGHT COVERED_TOP
  std::string Index() const;

  std::string name;
  std::vector<Picture> pictures;
  std::vector<Page> pages;
};

}  // namespace ink::bake
