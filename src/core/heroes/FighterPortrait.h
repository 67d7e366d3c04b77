#pragma once

#include <string>

namespace ink {

/// Says whose picture to draw. Portraits come from the same looks as the fighters themselves.
struct FighterPortrait {
  /// A row of the hero table, or of the computer fighters' table.
  int id = 0;
  bool isHero = true;
  std::string skin;
  /// A locked hero is drawn as a dark silhouette.
  bool isLocked = false;

  bool operator==(const FighterPortrait&) const = default;
};

}  // namespace ink
