#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace ink {

using SettingValue = std::variant<int, float, std::string>;

/// Lets a map with text keys be searched by a view, without building a string.
struct SettingKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using SettingMap = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;

}  // namespace ink
