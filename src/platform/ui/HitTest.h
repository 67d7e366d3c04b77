#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "platform/render/Drawable.h"

namespace ink {

class Image;

/// What the canvases show at one moment, from back to front, and what a finger would meet there. It holds
/// bare pointers: refresh it after anything may have changed the tree. Points are in canvas units.
class HitTest {
 public:
  struct Entry {
    Drawable* drawable = nullptr;
    Image* blocker = nullptr;  ///< The same component, when touches stop at it.
    Rect clip;
    std::tuple<SortingLayer, int, int, int> depth;  ///< Layer, order, group, place in the tree.
  };

  void Refresh();

  std::span<const Entry> Entries() const { return entries_; }
  /// The frontmost image that stops a touch at `point`.
  Image* At(Vec2 point) const;
  /// Whether a touch at `point` is stopped before it gets as deep as `drawable`.
  bool Covers(const Drawable& drawable, Vec2 point) const;

 private:
  struct Context {
    Rect clip;
    const SortingGroup* group = nullptr;
    int groupNumber = 0;
    bool onCanvas = false;
    bool takesTouches = true;
  };

  void Visit(const Node& node, Context context);
  void Enter(Component& component, Context& context);

  std::vector<Entry> entries_;
  int groupCount_ = 0;
};

}  // namespace ink
