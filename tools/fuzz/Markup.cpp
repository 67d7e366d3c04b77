// Marked-up text: every tag that is taken must be well formed, and what is left must be the text that shows.
// The text is then laid out as a text node lays it out, in a box and a style that the first bytes of the
// input choose: every letter must land somewhere, and a text that fits must keep to its box.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/text/Casing.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace {

constexpr size_t kStyleBytes = 3;
constexpr float kTolerance = 0.5f;

void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

bool IsFinite(ink::Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

void CheckTags(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t before = rest.size();
    if (const auto tag = ink::PopTag(rest)) {
      Require(tag->kind != ink::RichTag::Kind::Size || tag->closes || tag->size > 0, "size");
    } else {
      rest.remove_prefix(1);
    }
    Require(rest.size() < before, "no progress");
  }
  Require(ink::StripTags(text).size() <= text.size(), "stripping grew the text");
  for (const ink::Casing casing :
       {ink::Casing::Lower, ink::Casing::Upper, ink::Casing::First, ink::Casing::Title}) {
    ink::ApplyCasing(text, casing);
  }
  if (!text.empty()) ink::FirstCharToUpper(text);
}

/// Widths from a narrow label to a full line, sizes from a footnote to a title, and the switches that the
/// templates use.
ink::TextStyle StyleOf(const uint8_t* bytes, ink::Rect& box) {
  ink::TextStyle style;
  style.fontSize = 8 + bytes[1] % 64;
  const uint8_t switches = bytes[2];
  style.wrap = switches & 1;
  style.shrink = switches & 2;
  style.italic = switches & 4;
  style.richText = !(switches & 8);
  style.align = ink::TextAlign{(switches >> 4) % 3};
  style.verticalAlign = ink::TextVerticalAlign{(switches >> 6) % 3};
  const float width = 16 + 4.0f * bytes[0];
  // Half the boxes have no height, as when a text is measured for the room that it needs.
  const float height = switches & 0x80 ? 0 : width / 4;
  box = {ink::Vec2(-width / 2, -height / 2), ink::Vec2(width / 2, height / 2)};
  return style;
}

void CheckLayout(std::string_view text, const ink::TextStyle& style, const ink::Rect& box) {
  ink::TextLayout layout;
  layout.Arrange(text, style, box);
  Require(layout.Letters().size() <= text.size(), "more letters than bytes");
  Require(layout.Shrinkage() > 0 && layout.Shrinkage() <= 1, "shrinkage");
  Require(IsFinite(layout.Bounds().min) && IsFinite(layout.Bounds().max), "the bounds are not finite");
  for (const ink::Letter& letter : layout.Letters()) {
    Require(IsFinite(letter.pen), "a letter has no place");
    Require(std::isfinite(letter.size) && letter.size > 0 && std::isfinite(letter.advance),
            "a letter's size");
  }
  if (layout.Fits()) {
    Require(layout.Bounds().Width() <= box.Width() + kTolerance, "a text that fits is wider than its box");
    Require(box.Height() <= 0 || layout.Bounds().Height() <= box.Height() + kTolerance,
            "a text that fits is taller than its box");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  CheckTags(whole);
  if (size < kStyleBytes) return 0;
  ink::Rect box;
  const ink::TextStyle style = StyleOf(data, box);
  CheckLayout(whole.substr(kStyleBytes), style, box);
  return 0;
}
