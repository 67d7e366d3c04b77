#include "platform/base/FromText.h"

#include <charconv>

#include "platform/base/Theme.h"

namespace ink {
namespace {

template <class T, class... Base>
bool WholeNumber(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  T parsed{};
  const auto result = std::from_chars(text.data(), end, parsed, base...);
  if (result.ec != std::errc() || result.ptr != end) return false;
  value = parsed;
  return true;
}

std::optional<Color> HexColor(std::string_view digits) {
  std::uint32_t hex = 0;
  if (!WholeNumber(digits, hex, 16)) return std::nullopt;
  if (digits.size() == 6) return Color::Rgb(hex);
  if (digits.size() == 8) return Color::Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

bool FromText(std::string_view text, bool& value) {
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

bool FromText(std::string_view text, int& value) { return WholeNumber(text, value); }

bool FromText(std::string_view text, float& value) {
  float parsed = 0;
  if (!WholeNumber(text, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool FromText(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool FromText(std::string_view text, Vec2& value) {
  std::vector<float> numbers;
  if (!FromText(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
  value = {numbers.front(), numbers.back()};
  return true;
}

bool FromText(std::string_view text, Color& value) {
  float alpha = 1;
  if (const size_t at = text.find('@'); at != std::string_view::npos) {
    if (!FromText(text.substr(at + 1), alpha)) return false;
    text = text.substr(0, at);
  }
  const std::optional<Color> color =
      text.starts_with('#') ? HexColor(text.substr(1)) : Theme::FindColor(text);
  if (color) value = color->Faded(alpha);
  return color.has_value();
}

}  // namespace ink
