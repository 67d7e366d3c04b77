#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

/// How values are written in content. Each overload answers false, and leaves `value` alone, when the text
/// is not such a value. A type becomes readable from templates and JSON by adding an overload beside it.
namespace ink {

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

bool FromText(std::string_view text, bool& value);
bool FromText(std::string_view text, int& value);
bool FromText(std::string_view text, float& value);
bool FromText(std::string_view text, std::string& value);

/// "x y", or one number for both.
bool FromText(std::string_view text, Vec2& value);

/// "#rrggbb", "#rrggbbaa" or a colour of the theme; "@0.5" after either scales its alpha.
bool FromText(std::string_view text, Color& value);

template <NamedEnum E>
bool FromText(std::string_view text, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

/// Items between blanks, or between commas when there are any: "1 2 3", "0 0, 10 5".
template <class T>
bool FromText(std::string_view text, std::vector<T>& values) {
  const bool hasCommas = text.find(',') != std::string_view::npos || std::is_same_v<T, Vec2>;
  std::vector<T> parsed;
  for (std::string_view piece : hasCommas ? Split(text, ",") : Split(text)) {
    piece.remove_prefix(std::min(piece.find_first_not_of(" \t\r\n"), piece.size()));
    T item{};
    if (!FromText(piece, item)) return false;
    parsed.push_back(std::move(item));
  }
  values = std::move(parsed);
  return true;
}

template <class T>
bool FromText(std::string_view text, std::optional<T>& value) {
  T parsed{};
  if (!FromText(text, parsed)) return false;
  value = std::move(parsed);
  return true;
}

}  // namespace ink
