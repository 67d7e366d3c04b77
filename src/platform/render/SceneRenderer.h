#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace ink {

/// What the last painted frame cost, in what the device is given to draw.
struct RenderStats {
  std::size_t drawables = 0;
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
};

/// Turns the scene tree into a draw list. It needs no window, so tests and benchmarks can use it as it is.
class SceneRenderer {
 public:
  SceneRenderer();

  /// The list is good until the next call.
  const DrawList& Paint();

  RenderStats Stats() const;

 private:
  struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int place = 0;  ///< In the tree.

    auto operator<=>(const SortKey&) const = default;
  };

  /// What a node passes on to those below it.
  struct Context {
    std::optional<SortKey> group;
    std::optional<Rect> clip;
    Color tint;
    bool onCanvas = false;
    bool greyed = false;
  };

  struct Item {
    SortKey key;
    int place = 0;
    Drawable* drawable = nullptr;
    Context context;
  };

  void Collect(const Node& node, Context context);
  void Inherit(const Node& node, Context& context);

  std::vector<Item> items_;
  int nextPlace_ = 0;
  DrawList list_;
};

}  // namespace ink
