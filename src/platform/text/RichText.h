#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace ink {

/// One piece of markup: `<b>`, `<color=#ffc83d>`, `<color=gold>`, `<size=30>` or the end of one of them.
struct RichTag {
  enum class Kind { Bold, Color, Size };

  Kind kind = Kind::Bold;
  bool closes = false;
  Color color;
  float size = 0;
};

/// Takes a tag off the front of `text`. Anything that is not a well-formed tag is ordinary text, and stays.
std::optional<RichTag> PopTag(std::string_view& text);

std::string StripTags(std::string_view text);

}  // namespace ink
