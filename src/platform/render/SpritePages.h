#pragma once

#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace ink {

/// The textures that sprites are drawn from; a `Global`. An image is packed onto a page when it is first
/// drawn, so memory goes only to what is seen, at the size it is seen, and sprites of any folder share a draw
/// call. A large image gets a page of its own.
class SpritePages {
 public:
  /// The side of a page's white corner: a smooth band up to about as many pixels wide fades through its
  /// edges.
  static constexpr int kWhiteCorner = 32;
  /// The white corner and a clear texel around it, which no image takes.
  static constexpr int kCornerRoom = kWhiteCorner + 1;
  /// Of an image, in pixels: what every graphics device can hold.
  static constexpr int kLongestSide = 4096 - kCornerRoom;
  /// Of a shared page, in pixels; later ones may be shorter.
  static constexpr int kPageWidth = 2048;
  static constexpr int kPageHeight = 1536;

  static bool IsLarge(const SpriteImage& image);

  /// Reads no pixels. The place is good until the next `Trim`.
  const SpritePlace& Place(const SpriteImage& image, bool greyed);

  /// Places the image on a page that `Trim` keeps, however long it goes unused, until `ReleaseShared`: for
  /// what a scene will need at a moment that cannot be foreseen.
  const SpritePlace& Hold(const SpriteImage& image);

  /// Between frames: frees pages while they take more memory than they should. Held pages stay.
  void Trim();

  /// Between frames: empties the shared pages, which fill again with what is drawn, and frees the large
  /// images' pages, held or not, and the spares.
  void ReleaseShared();

  std::size_t Bytes() const;

  /// The pages that images were placed on since they were last brought up to date on the device, whether or
  /// not anything draws from them: good until the next `Trim`.
  std::span<const Texture* const> Pending();

 private:
  /// A stretch of the outline of what a page holds, seen from below: columns `x` to `x + width` are taken
  /// down to `y`.
  struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  struct Page {
    Page(int width, int height) : texture(width, height, kWhiteCorner) {}

    /// Takes room for the image, if there is any, and answers where.
    std::optional<Texture::Patch> Take(const SpriteImage& image);
    std::size_t Bytes() const;

    Texture texture;
    /// From left to right, across the whole width.
    std::vector<Segment> outline;
    std::vector<SpritePlace*> places;
    bool isHeld = false;
  };

  using Pages = std::list<Page>;

  const SpritePlace& Place(const SpriteImage& image, bool greyed, bool isHeld);
  /// Tall enough for an image of `least` rows, and as tall as the first for one that is to be held.
  Page& AddSharedPage(int least, bool isHeld);
  /// Keeps the device's copy of a page that is going, for a new page of its size to take over: making one
  /// takes a while.
  void KeepSpare(Texture& page, bool isLarge);
  void TakeSpare(Page& page);
  Page& PageOf(const SpritePlace& place);
  static void Drop(Pages& pages, Pages::iterator page);
  /// Tells the images on the page that they are on none.
  static void Forget(Page& page);

  Pages shared_;
  Pages large_;
  /// Pages just packed again or freed by the budget, whose device copies the next new pages of their size
  /// take over. Kept for a few seconds at most.
  struct Spare {
    std::unique_ptr<Texture> texture;
    std::int64_t untilFrame = 0;
    /// Freed by the budget of large pictures, rather than left by shared pages packed again.
    bool isLarge = false;

    std::size_t Bytes() const { return std::size_t(texture->Width()) * texture->Height() * sizeof(Pixel); }
  };
  std::vector<Spare> spares_;
  std::int64_t nextRepackFrame_ = 0;
  std::vector<const Texture*> pending_;
};

}  // namespace ink
