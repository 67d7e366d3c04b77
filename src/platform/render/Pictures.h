#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace ink {

/// Pictures that cost many triangles and seldom change, such as portraits: each is drawn once onto a place
/// of a shared page, and then shown as one quad, which batches with the others on the page. Places are
/// squares of 32 to 512 pixels, halved from the page as a tree, and are given back for reuse. When the page
/// is full, the places shown longest ago are taken back, such as those of a screen put away to be shown
/// again; their holders find that they no longer hold them, and ask for a place again when next shown.
class Pictures {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kSmallestSide = 32;

  /// A place on the page. `uv` spans the whole square.
  struct Place {
    int id = -1;
    Rect pixels;
    Rect uv;
    /// Tells this holder of the square from earlier ones.
    std::uint32_t serial = 0;

    bool IsHeld() const { return id >= 0; }
  };

  Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  /// A square of at least `side` pixels, or none if that is larger than the largest or the page is full of
  /// places shown in this frame or in the last one that showed any, which need not be the frame before.
  std::optional<Place> Take(int side);
  /// Does nothing to a place that is no longer held.
  void Give(const Place& place);
  /// Whether the place is still its holder's, and not taken back.
  bool Holds(const Place& place) const;
  /// Tells that the place is shown in this frame, so that it is kept when the page is full.
  void Show(const Place& place);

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
  /// Frees the place, and joins it with its free neighbours.
  void Free(int node);
  /// Takes back the place shown longest ago, unless that was in this frame or the last one that showed any;
  /// false if there is none.
  bool TakeBackOldest();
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
  /// By node: which holder has it, and in which frame it was last shown.
  std::vector<std::uint32_t> serials_;
  std::vector<std::int64_t> shownIn_;
  /// The last frame that showed any place, and the one before it.
  std::int64_t showing_ = -1;
  std::int64_t lastShowing_ = -1;
  Texture page_;
  SDL_Texture* scratch_ = nullptr;
  std::weak_ptr<SDL_Renderer> scratchDevice_;
};

}  // namespace ink
