#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace ink {

/// A widget that a finger could work now. Places are in pixels.
struct ReachableControl {
  std::string path;
  std::string handler;
  std::string arg;
  std::vector<std::string> texts;
  Rect rect;
  Vec2 spot{0};  ///< Where a touch reaches it.

  /// By its handler, by "handler:arg", by one of its texts or by the last names of its path.
  bool IsNamed(std::string_view name) const;
};

struct VisibleText {
  std::string path;
  std::string text;
  Rect rect;
  bool fits = true;
};

/// Both are in drawing order.
std::vector<ReachableControl> ReachableControls();
std::vector<VisibleText> VisibleTexts();

}  // namespace ink
