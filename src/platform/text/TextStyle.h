#pragma once

#include <optional>

#include "platform/base/Enum.h"

namespace ink {

INK_ENUM(FontWeight, Bold, ExtraBold, Black);
INK_ENUM(TextAlign, Left, Center, Right);
INK_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// Everything that decides where the letters of a text go. Lengths are in the node's units.
struct TextStyle {
  float fontSize = 24;
  /// How far shrinking may go.
  float minFontSize = 11;
  FontWeight weight = FontWeight::ExtraBold;
  bool italic = false;
  /// The outline's width at `fontSize`, 0 for none. Unset, it is heavy and follows the size.
  std::optional<float> outline;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  bool shrink = true;
  /// Off, tags are shown as written: for anything that a player typed.
  bool richText = true;
  /// From baseline to baseline, in font sizes.
  float lineSpacing = 1.25f;
  /// Added between letters, in font sizes.
  float letterSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace ink
