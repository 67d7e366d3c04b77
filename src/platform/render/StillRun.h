#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace ink {

/// The leading draws of a frame that are the same as in the frames before it, and a still picture of them,
/// as under a popup that stops the fight behind it. Once such a run has stood for a few frames and costs
/// well over the one opaque quad that shows the picture, the window draws the run onto the picture once, and
/// later frames draw the picture in its place for as long as their leading draws are the same again.
///
/// A draw is known by a hash of everything that decides its pixels, the content of its texture included,
/// so a page that gets new pictures, or one made where another was freed, tells itself apart. The picture
/// lives only while it is drawn: it goes within about a second of the last frame that showed it.
class StillRun {
 public:
  /// What the run is told of each draw.
  struct Stamp {
    std::uint64_t hash = 0;
    /// What drawing it costs, in full screens of pixels filled.
    float cost = 0;
  };

  /// Draws beyond this many are never part of the run, so that following it never takes memory.
  static constexpr std::size_t kMostDraws = 1024;
  /// The frames that a run must stand before it gets a picture, at the least.
  static constexpr int kStandingFrames = 4;
  /// What a run must cost, in full screens, to be worth a picture.
  static constexpr float kLeastCost = 2.5f;
  /// Unshown for this many frames, the picture goes.
  static constexpr std::int64_t kKeptFrames = 60;

  StillRun();
  ~StillRun();
  StillRun(const StillRun&) = delete;
  StillRun& operator=(const StillRun&) = delete;

  /// Given the draws of the frame, in order, and how far the run may reach: how many leading draws the
  /// picture stands for in this frame, which is none unless it `IsShown` or `IsWanted`.
  std::size_t Look(std::span<const Stamp> draws, std::size_t most, Vec2 size);

  /// Whether the picture shows the run in this frame, in place of its draws.
  bool IsShown() const { return isShown_; }
  /// Whether the run is to be drawn onto the picture in this frame. The window then draws what the run
  /// stands for, copies what it drew onto `Picture()`, and calls `Took`.
  bool IsWanted() const { return isWanted_; }
  const Texture& Picture() const { return *picture_; }
  void Took();

  /// How many pictures have been taken, for those who watch it work.
  std::size_t Taken() const { return taken_; }

 private:
  /// Frees the picture, and forgets the run that it showed.
  void Drop();

  /// Each frame's draws, and how many of the leading ones were the same as in the frame before it, for the
  /// last `kMostStanding` frames.
  static constexpr int kMostStanding = 64;
  std::vector<std::uint64_t> last_;
  std::size_t same_[kMostStanding] = {};
  std::size_t frames_ = 0;
  /// The frames that a run must stand now: more when the last picture was soon of no use.
  int standing_ = kStandingFrames;

  /// What the picture shows, or is to show.
  std::vector<std::uint64_t> run_;
  std::unique_ptr<Texture> picture_;
  bool isTaken_ = false;
  bool isShown_ = false;
  bool isWanted_ = false;
  /// The frames that showed the picture since it was taken, and the last one.
  std::size_t uses_ = 0;
  std::int64_t shownIn_ = 0;
  std::size_t taken_ = 0;
};

}  // namespace ink
