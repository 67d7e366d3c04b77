#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/skeleton/Gear.h"
#include "platform/skeleton/SkeletonData.h"

namespace ink {

using Palette = std::map<std::string, Color, std::less<>>;

/// The gear that all fighters share, and the dressing of one fighter in it.
class Wardrobe {
 public:
  /// Reads the common palette and every gear file.
  explicit Wardrobe(const Rig& rig);

  /// The common palette with the look's own `colors` in it.
  Palette PaletteOf(const Data& look) const;

  /// The skins "1" to `count`. Each entry of `outfits` changes the skin before it: "cape" adds a piece,
  /// "cape:trim" in another colour, "cape*1.2" at another size, and "-cape" takes it off. When the entries
  /// run out, the last skin repeats.
  std::vector<Skin> Dress(const Data& outfits, const Palette& palette, size_t count) const;

 private:
  struct Piece {
    std::shared_ptr<const Gear> gear;
    std::string dye;
    float scale = 1;
  };

  void Change(std::vector<Piece>& worn, std::string_view word, const Data& source) const;
  static Skin Sew(const std::vector<Piece>& worn, const Palette& palette);

  Palette palette_;
  std::map<std::string, std::shared_ptr<const Gear>, std::less<>> gear_;
};

}  // namespace ink
