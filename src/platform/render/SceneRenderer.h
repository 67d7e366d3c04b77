#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Handle.h"

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/StillRun.h"

namespace ink {

/// What the last painted frame cost, in what the device is given to draw.
struct RenderStats {
  std::size_t drawables = 0;
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
  /// How many pictures of still runs of draws have been taken so far.
  std::size_t stillsTaken = 0;
};

/// Turns the scene tree into a draw list. It needs no window, so tests and benchmarks can use it as it is.
///
/// What lies under a shade that lets little through over the whole picture barely shows, and costs as much to
/// draw as ever. So once the window has drawn it onto a still picture, later frames show that picture in its
/// place, for as long as the same shade lies over as many drawables.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  /// The list is good until the next call.
  const DrawList& Paint();

  RenderStats Stats() const;

  /// Paints the drawables below `node`, shown or not, in tree order and where and as large as they lie, one
  /// at a time onto a list of its own that is never drawn, for as long as `goOn` answers yes to what each
  /// painted: the pictures that they draw with are placed, and count as in use. Children switched off are
  /// passed by. True if every one was painted. Suits drawables that draw from what they load, such as
  /// scenery.
  bool PaintAside(const Node& node, const std::function<bool(const DrawList&)>& goOn);

  /// Whether the frame just painted needs its still picture. The window then draws the list's
  /// `DrawsUnderShade` onto `Still()`, a picture for the device to draw on as large as the viewport, and
  /// calls `TookStill`.
  bool NeedsStill() const { return still_.picture && !still_.isTaken && !still_.isFadingIn; }
  const Texture& Still() const { return *still_.picture; }
  void TookStill() {
    still_.isTaken = true;
    still_.picture->Changed();
  }

  /// The leading draws that stand still from frame to frame, shown from a picture once the window has drawn
  /// them onto it. When it `IsWanted`, the window draws the list's `DrawsInStill`, copies what they drew onto
  /// its picture, and calls `Took`.
  StillRun& Run() { return run_; }
  const StillRun& Run() const { return run_; }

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

  /// What the still picture shows: the drawables sorted before the shade's.
  struct KeptStill {
    Handle<Drawable> shade;
    size_t below = 0;
    std::unique_ptr<Texture> picture;
    bool isTaken = false;
    /// Of the shade in the last frame.
    float opacity = 0;
    /// A shade that is growing more opaque, as a cover fading in does, will soon hide what lies under it:
    /// it is drawn as ever meanwhile, and its picture waits until it holds.
    bool isFadingIn = false;
  };

  /// From the space of the world, or of the canvases, to the window's pixels.
  static Affine ToPixels(bool onCanvas);
  void Collect(const Node& node, Context context);
  void Inherit(const Node& node, Context& context);
  /// The place of the shade among the items, if the still picture shows what lies under it.
  size_t StillShownAt(const Rect& viewport);
  /// Keeps the still picture for the last shade painted, or starts a new one.
  void KeepStill(Drawable* shade, size_t below, float opacity, const Rect& viewport);

  std::vector<Item> items_;
  int nextPlace_ = 0;
  DrawList list_;
  DrawList unshown_;
  KeptStill still_;
  StillRun run_;
};

}  // namespace ink
