#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ink {

/// A value to put in a placeholder: a text, a whole number or a real one.
class TextArgument {
 public:
  using Value = std::variant<std::string, std::int64_t, float, double>;

  TextArgument(std::convertible_to<std::string_view> auto const& text) : value_(std::string(text)) {}
  TextArgument(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  TextArgument(float number) : value_(number) {}
  TextArgument(double number) : value_(number) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

/// Fills the placeholders "{index[,width][:format]}" of `pattern`; "{{" and "}}" are braces. A format is
/// a picture of digits ("00", "0.0", "0.##") or "D2" for at least two digits; halves round away from zero.
/// A placeholder that is malformed or has no argument stays as it is written.
std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments);

/// `FormatText("{0:00}:{1:00}", 3, 7)` is "03:07".
template <typename... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FormatTextWith(pattern, std::array<TextArgument, sizeof...(Arguments)>{arguments...});
}

/// The argument numbers that `pattern` refers to.
std::set<int> PlaceholdersOf(std::string_view pattern);

}  // namespace ink
