/*
 * Fills numbered placeholders in a pattern with arguments, padded to a width and shown by a digit
 * format. The pattern is read from the front: a placeholder that parses and has an argument is
 * replaced, and anything else is copied one character at a time, with doubled braces becoming
 * single. Numbers are written as plain decimals first and then rounded as strings of digits.
 * Filled-in text is not scanned again.
 */
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "platform/base/FromText.h"

namespace ink {
namespace {

constexpr int kWidestField = 64;

struct Placeholder {
  int index = 0;
  int width = 0;
  std::string_view format;
  /// Of the whole placeholder as written, braces included.
  size_t length = 0;
};

/// How many digits a number is shown with.
struct Picture {
  size_t wholeDigits = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
};

// In "{0,6:0.0}" the index is 0, the width 6, the format "0.0" and the length 9. The format is cut
// off first, so a comma in it is not taken for a width.
std::optional<Placeholder> PlaceholderAt(std::string_view text) {
  const size_t end = text.find('}');
  if (!text.starts_with('{') || end == std::string_view::npos) return std::nullopt;
  Placeholder placeholder;
  placeholder.length = end + 1;
  std::string_view body = text.substr(1, end - 1);
  if (const size_t colon = body.find(':'); colon != std::string_view::npos) {
    placeholder.format = body.substr(colon + 1);
    body = body.substr(0, colon);
  }
  if (const size_t comma = body.find(','); comma != std::string_view::npos) {
    if (!FromText(body.substr(comma + 1), placeholder.width)) return std::nullopt;
    placeholder.width = std::clamp(placeholder.width, -kWidestField, kWidestField);
    body = body.substr(0, comma);
  }
  if (!FromText(body, placeholder.index) || placeholder.index < 0) return std::nullopt;
  return placeholder;
}

// "D3" asks for three whole digits and no decimals. "0.0#" gives one whole digit, at least one
// decimal and at most two. A "#" before the point adds nothing.
std::optional<Picture> ParsePicture(std::string_view format) {
  if (int digits = 0; format.starts_with('D') && FromText(format.substr(1), digits)) {
    return Picture{static_cast<size_t>(std::clamp(digits, 1, kWidestField))};
  }
  if (format.empty() || format.find_first_not_of("0#.") != std::string_view::npos) return std::nullopt;
  const std::string_view whole = format.substr(0, format.find('.'));
  const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
  const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
  return Picture{std::max<size_t>(zeros(whole), 1), zeros(decimals), decimals.size()};
}

/// The shortest decimal that reads back as the same number, never with an exponent.
template <class Real>
std::string Decimal(Real number) {
  std::array<char, 512> digits;
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

std::string Decimal(std::int64_t number) { return std::to_string(number); }

// Carries from the right: "199" becomes "200", and "99" becomes "100" by a digit put in front.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

/// Rounds on the decimal digits, so that 0.15 is a half although its binary value lies just below one.
std::string Reshape(std::string_view number, const Picture& picture) {
  const bool isNegative = number.starts_with('-');
  if (isNegative) number.remove_prefix(1);
  const std::string_view whole = number.substr(0, number.find('.'));
  std::string decimals(number.substr(std::min(whole.size() + 1, number.size())));
  // One digit more than can be shown, which alone decides the rounding. For 0.15 with one decimal,
  // "15" splits into "1" and "5", so "01" is raised to "02" and ends as "0.2".
  decimals.resize(picture.mostDecimals + 1, '0');
  std::string digits = std::string(whole) + decimals.substr(0, picture.mostDecimals);
  if (decimals.back() >= '5') Increment(digits);

  size_t places = picture.mostDecimals;
  // Drops the optional zeros: 1.5 as "0.0#" goes from "150" with two places to "15" with one.
  for (; places > picture.leastDecimals && digits.back() == '0'; --places) digits.pop_back();
  // A number that rounds to zero loses its minus: -0.04 with one decimal shows as "0.0".
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  digits = fmt::format("{:0>{}}", digits, picture.wholeDigits + places);
  if (places > 0) digits.insert(digits.size() - places, 1, '.');
  return isNegative && !isZero ? '-' + digits : digits;
}

std::string Show(const TextArgument& argument, std::string_view format) {
  const auto show = [format]<class T>(const T& value) -> std::string {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else {
      const std::string plain = Decimal(value);
      const std::optional<Picture> picture = ParsePicture(format);
      // Infinity and NaN have no digits to round, so they are shown plainly, as is a number whose
      // format does not parse.
      return picture && std::isfinite(value) ? Reshape(plain, *picture) : plain;
    }
  };
  return std::visit(show, argument.Get());
}

}  // namespace

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const std::optional<Placeholder> placeholder = PlaceholderAt(pattern);
    if (placeholder && placeholder->index < std::ssize(arguments)) {
      const std::string shown = Show(arguments[placeholder->index], placeholder->format);
      const int width = placeholder->width;
      // A negative width aligns left and a positive one right: 7 in "{0,3}" gets two spaces before
      // it.
      result += width < 0 ? fmt::format("{:<{}}", shown, -width) : fmt::format("{:>{}}", shown, width);
      pattern.remove_prefix(placeholder->length);
    } else {
      result += pattern.front();
      // Of "{{0}}", the first step copies one brace and skips two, which leaves "0}}" and ends as
      // "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

std::set<int> PlaceholdersOf(std::string_view pattern) {
  std::set<int> indices;
  // Doubled opening braces are skipped as in `FormatTextWith`, so an escaped one does not count as
  // a placeholder.
  for (; !pattern.empty(); pattern.remove_prefix(pattern.starts_with("{{") ? 2 : 1)) {
    if (const auto placeholder = PlaceholderAt(pattern)) indices.insert(placeholder->index);
  }
  return indices;
}

}  // namespace ink
