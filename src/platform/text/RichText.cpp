/*
 * Recognizes markup at the front of a text and takes it off one tag at a time. `PopTag` shortens
 * the caller's view only when a whole tag parses. Otherwise the view is unchanged and the caller
 * has to consume a character itself, as `StripTags` does, or it would not advance.
 */
#include "platform/text/RichText.h"

#include "platform/base/FromText.h"

namespace ink {
namespace {

/// Names that markup may use even where the theme has no colour of that name.
constexpr std::pair<std::string_view, std::string_view> kPlainColors[] = {{"red", "#ff4757"},
                                                                          {"green", "#6fee55"},
                                                                          {"yellow", "#ffe14d"},
                                                                          {"magenta", "#ff5ce1"},
                                                                          {"white", "#ffffff"}};

/// Far above any title, and low enough that a line of such letters still has a width.
constexpr float kLargestSize = 1000;

bool ReadColor(std::string_view value, Color& color) {
  for (const auto& [name, hex] : kPlainColors) {
    if (value == name) return FromText(hex, color);
  }
  return FromText(value, color);
}

std::optional<RichTag> ParseTag(std::string_view body) {
  RichTag tag;
  tag.closes = body.starts_with('/');
  if (tag.closes) body.remove_prefix(1);
  const std::string_view name = body.substr(0, body.find('='));
  // A tag without "=" has an empty value. For "b" the start would be 2, past the end, where
  // `substr` throws, so it is held to 1.
  const std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
  if (name == "b") return tag;
  // A closing tag passes without a value, and its `color` stays at the default.
  if (name == "color" && (tag.closes || ReadColor(value, tag.color))) {
    tag.kind = RichTag::Kind::Color;
    return tag;
  }
  if (name == "size" &&
      (tag.closes || (FromText(value, tag.size) && tag.size > 0 && tag.size <= kLargestSize))) {
    tag.kind = RichTag::Kind::Size;
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RichTag> PopTag(std::string_view& text) {
  if (!text.starts_with('<')) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<RichTag> tag = ParseTag(text.substr(1, end - 1));
  if (tag) text.remove_prefix(end + 1);
  return tag;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // A "<" that opens no known tag is copied by itself, so a real tag further on still comes to
    // the front later.
    if (PopTag(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace ink
