#pragma once

#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/system/DateTime.h"

/// The attributes of the stored profile. The readers throw `std::invalid_argument` on a bad value.
namespace ink::ProfileXml {

/// Empty when the attribute is absent.
template <class Integer>
std::optional<Integer> ReadInteger(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return std::nullopt;
  const std::string_view text = attribute.value();
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) throw std::invalid_argument("Not an integer");
  return value;
}

inline std::optional<DateTime> ReadTime(pugi::xml_node element, const char* name) {
  const std::optional<int64_t> ticks = ReadInteger<int64_t>(element, name);
  if (!ticks) return std::nullopt;
  const std::optional<DateTime> time = DateTime::FromTicks(*ticks);
  if (!time) throw std::invalid_argument("Not a date");
  return time;
}

/// An empty time leaves no attribute.
inline void WriteTime(pugi::xml_node element, const char* name, std::optional<DateTime> time) {
  if (time) element.append_attribute(name) = static_cast<long long>(time->ticks);
}

}  // namespace ink::ProfileXml
