#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Color.h"

namespace ink {

struct Element;

/// The named colours and styles of "theme.xml". A style is a set of attributes that a template element
/// takes on with style="name".
namespace Theme {

std::optional<Color> FindColor(std::string_view name);

/// A colour that must exist.
Color GetColor(std::string_view name);

const Element* FindStyle(std::string_view name);

}  // namespace Theme
}  // namespace ink
