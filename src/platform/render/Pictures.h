#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace ink {

/// Pictures that cost many triangles and seldom change, such as portraits: each is drawn once onto a place
/// of a shared page, and then shown as one quad, which batches with the others on the page. Places are
/// squares of 32 to 512 pixels, halved from the page as a tree, and are given back for reuse.
class Pictures {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kSmallestSide = 32;

  /// A place on the page. `uv` spans the whole square.
  struct Place {
    int id = -1;
    Rect pixels;
    Rect uv;

    bool IsHeld() const { return id >= 0; }
  };

  Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  /// A square of at least `side` pixels, or none if that is larger than the largest or the page is full.
  std::optional<Place> Take(int side);
  void Give(const Place& place);

  /// A painter, in the page's pixels and clipped to the place, for what the place is to show in place of what
  /// it showed, from the next time the page is drawn from. Use it before the next call.
  Painter Paint(const Place& place);
  /// Whether the place shows, or is about to show, what was last painted for it. A place is wiped when the
  /// device's copy of the page is made anew, as when the window is.
  bool IsPainted(const Place& place) const;

  const Texture& Page() const { return page_; }

 private:
  enum class Cell : unsigned char { Free, Split, Taken };

  /// Where a place's recipe begins among the indices of `recipes_`.
  struct Recording {
    int node;
    size_t firstIndex;
  };

  void PaintOn(const std::shared_ptr<SDL_Renderer>& device, SDL_Texture& page, bool isNew);
  /// The target that places are drawn on before they are copied onto the page, made on the device once.
  SDL_Texture* ScratchOn(const std::shared_ptr<SDL_Renderer>& device);
  void ReleaseScratch();
  /// Leaves out what was recorded for the place, if it has not been drawn yet.
  void Forget(int node);
  std::optional<int> Find(int node, int nodeSide, int side);
  Rect PixelsOf(int node) const;

  /// A complete tree of four children to a node: node n's children are 4n + 1 to 4n + 4.
  std::vector<Cell> cells_;
  /// What the places are to show, in one list so that it keeps its memory; each place's part has a clip of
  /// its own, and so batches of its own.
  DrawList recipes_;
  std::vector<Recording> recorded_;
  /// By node: whether a recipe waits to be drawn there, and whether the page shows it.
  std::vector<bool> isDue_;
  std::vector<bool> isShown_;
  Texture page_;
  SDL_Texture* scratch_ = nullptr;
  std::weak_ptr<SDL_Renderer> scratchDevice_;
};

}  // namespace ink
