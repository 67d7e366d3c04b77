#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/StillRun.h"
#include "platform/render/Texture.h"

namespace ink {

/// One frame's triangles in window pixels, cut into as few batches as textures and clipping allow. It needs
/// no device, and keeps its memory from frame to frame. What an opaque rectangle hides is left out of the
/// draw calls, since each pixel filled costs.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  /// A run of triangles of one texture and clip. It runs to the start of the next, and its indices count from
  /// `firstPoint`.
  struct Batch {
    const Texture* texture = nullptr;
    Rect clip;
    size_t firstPoint = 0;
    size_t firstIndex = 0;
  };

  /// One draw call: a batch, or the triangles of it that reach one of the parts of its clip left in view.
  /// A large run of plain triangles in a batch is drawn apart, with no texture, which costs the device about
  /// half as much a pixel; and, if it is wholly opaque, without blending, which costs less still.
  struct Draw {
    const Texture* texture = nullptr;
    Rect clip;
    bool isOpaque = false;
    size_t firstPoint = 0;
    size_t points = 0;
    const std::vector<int>* source = nullptr;
    size_t firstIndex = 0;
    size_t indexCount = 0;

    /// Counted from `firstPoint`.
    std::span<const int> Indices() const { return std::span(*source).subspan(firstIndex, indexCount); }
  };

  DrawList();

  void Clear();

  /// Makes the last batch one that takes triangles of this texture (null for plain ones) and clip.
  void Use(const Texture* texture, const Rect& clip);

  /// Called before something opaque that fills `area` (in whole pixels) is drawn under `clip`: what has
  /// been drawn so far is forgotten if all of it lies inside, and otherwise left out there if the area is
  /// large enough to be worth the extra draw calls.
  void Hide(const Rect& area, const Rect& clip);

  /// Called before a shade that lets little through is drawn over the whole picture, of the `opacity` that it
  /// is drawn at. What lies under the last one may be shown from a still picture; see `SceneRenderer`.
  void Shade(float opacity);
  /// How many times `Shade` has been called since the list was cleared.
  size_t Shades() const { return shades_; }
  /// Of the last shade.
  float ShadeOpacity() const { return shadeOpacity_; }

  /// Works out the draw calls, once the frame is painted. Given a still run, the leading draws that are the
  /// same as in the frames before it are drawn from its picture, once it has one, which covers `viewport`.
  void Finish(StillRun* still = nullptr, const Rect& viewport = {});
  /// The draws that the still run's picture is to show, when it `IsWanted`.
  size_t DrawsInStill() const { return drawsInStill_; }
  /// The draws that come before the last shade's, which are all of them if there is none.
  size_t DrawsUnderShade() const { return drawsUnderShade_; }
  /// The draw before which the device is to start filling what it has been given, while the rest is set up;
  /// all of them if the frame would gain nothing by it.
  size_t DrawsBeforeStart() const { return drawsBeforeStart_; }
  /// Good until the list changes.
  const std::vector<Draw>& Draws() const { return draws_; }

  Color background = Color::Black();
  std::vector<Point> points;
  std::vector<int> indices;
  std::vector<Batch> batches;

  /// Working space for the painter's shapes.
  std::vector<Vec2> outline;
  std::vector<int> corners;

 private:
  /// An opaque area that hides what the triangles before `firstIndex` draw there.
  struct Cover {
    Rect area;
    size_t firstIndex = 0;
  };

  /// The triangles from `first` to `end` of a batch, whose points run to `pointEnd`.
  void AddDraws(const Batch& batch, size_t first, size_t end, size_t pointEnd, bool isPlain, bool isOpaque);
  /// Cuts a batch into runs that are drawn with its texture, and large runs of plain triangles.
  void AddRuns(const Batch& batch, size_t end, size_t pointEnd);
  /// Joins draws that the device can take as one call, wherever that leaves every pixel as it was, and none
  /// across the start of the draws at `shadeDraw`, at `stillDraw` or at `startDraw`.
  void Join(size_t shadeDraw, size_t stillDraw, size_t startDraw);
  /// Cuts the draws where the device, told to start on those before, would fill their pixels for as long as
  /// the rest take to set up, and answers the first draw after the cut; or none, if that gains too little.
  size_t CutForStart(const Rect& viewport);
  /// Tells the still run what each draw looks like and costs.
  void Stamp(const Rect& viewport);
  /// Puts one quad of the still run's picture in place of the draws before `end`.
  void ShowStill(const Texture& picture, const Rect& viewport, size_t end);

  std::vector<Cover> covers_;
  bool isBatchClosed_ = false;
  size_t shades_ = 0;
  float shadeOpacity_ = 0;
  /// Where the triangles of the last shade start.
  size_t shadeIndex_ = 0;
  size_t drawsUnderShade_ = 0;
  size_t drawsInStill_ = 0;
  size_t drawsBeforeStart_ = 0;
  std::vector<Draw> draws_;
  std::vector<StillRun::Stamp> stamps_;
  /// Working space for `AddRuns`.
  struct Run {
    size_t end = 0;
    int kind = 0;
    float pixels = 0;
  };
  std::vector<Run> runs_;
  /// The triangles of the batches that covers cut apart, part after part.
  std::vector<int> shownIndices_;
  /// Working space for `Join`: what each draw covers and in which call it goes; the calls in order, and how
  /// many draws each joins.
  std::vector<Rect> bounds_;
  std::vector<size_t> callOf_;
  std::vector<Draw> calls_;
  std::vector<size_t> joined_;
  /// The triangles of the calls that join several draws, call after call.
  std::vector<int> joinedIndices_;
};

}  // namespace ink
