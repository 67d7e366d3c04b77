#pragma once

#include <array>
#include <string>

#include "bake/Cache.h"
#include "bake/Surface.h"

namespace ink::bake {

/// One source file on its way to becoming a sprite.
struct Picture {
  explicit Picture(fs::path source);

  /// Reads the root attributes, renders the picture into the cache unless it is there, and measures it.
  void Prepare(const Cache& cache);

  std::string RasterName() const { return digest + ".png"; }

  /// A large picture gets a page of its own, so that it is loaded only while it is shown.
  bool IsLarge() const;

  fs::path file;
  std::string content;
  std::string digest;

  std::array<float, 2> size{};  ///< In design units.
  std::array<float, 2> pivot{0.5f, 0.5f};
  std::array<float, 4> slice{};  ///< Left, top, right, bottom.
  bool tiled = false;

  int pixelWidth = 0;
  int pixelHeight = 0;
  Box used;  ///< The pixels that are kept.
};

}  // namespace ink::bake
