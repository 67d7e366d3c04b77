#include "platform/text/TextLayout.h"

#include <array>
#include <limits>

#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace ink {
namespace {

// A line's box in font sizes, chosen so that capitals sit in its middle.
constexpr float kAscent = 0.915f;
constexpr float kDescent = 0.185f;
constexpr float kDefaultOutline = 0.11f;
constexpr float kShrinkStep = 0.96f;
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Room for any 32-bit number, so that a counter never has to grow.
constexpr size_t kReservedLetters = 12;

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartLine =
    U"、。，．・：；！？）」』】ー〜…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?),.:;%";
constexpr std::u32string_view kNeverEndLine = U"（「『【(+";

bool CanBreakBetween(char32_t before, char32_t after) {
  if (before == U' ') return true;
  if (before < kFirstIdeographic && after < kFirstIdeographic) return false;
  return kNeverStartLine.find(after) == std::u32string_view::npos &&
         kNeverEndLine.find(before) == std::u32string_view::npos;
}

/// The values of the open tags of one kind. Nesting deeper than it can hold keeps the innermost it has.
template <class T>
class TagStack {
 public:
  explicit TagStack(T outside) { values_[0] = outside; }

  void Apply(bool closes, T value) {
    if (closes) {
      depth_ -= depth_ > 0;
    } else if (++depth_ < values_.size()) {
      values_[depth_] = value;
    }
  }
  const T& Top() const { return values_[std::min(depth_, values_.size() - 1)]; }

 private:
  std::array<T, 6> values_{};
  size_t depth_ = 0;
};

/// 0, a half or 1, for the first, middle and last member of either alignment.
template <class Alignment>
float ShareOf(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

float LimitOf(float side) { return side > 0 ? side + kTolerance : kUnlimited; }

}  // namespace

TextLayout::TextLayout() {
  letters_.reserve(kReservedLetters);
  lines_.reserve(1);
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box) {
  if (text == text_ && style == style_ && box == box_) return;
  text_ = text;
  style_ = style;
  box_ = box;
  Measure();

  // A word is split only when even the smallest size leaves it too long for a line.
  const float least = style.shrink && style.minFontSize < style.fontSize
                          ? std::max(style.minFontSize / style.fontSize, kTolerance)
                          : 1;
  fits_ = TryScale(1, false);
  while (!fits_ && scale_ > least) fits_ = TryScale(std::max(least, scale_ * kShrinkStep), false);
  if (!fits_) fits_ = TryScale(least, true);
  Place();
}

float TextLayout::Outline() const {
  return style_.outline && style_.fontSize > 0 ? *style_.outline / style_.fontSize : kDefaultOutline;
}

void TextLayout::Measure() {
  letters_.clear();
  TagStack<FontWeight> weights(style_.weight);
  TagStack<std::optional<Color>> colors(std::nullopt);
  TagStack<float> sizes(style_.fontSize);
  for (std::string_view rest = text_; !rest.empty();) {
    if (const auto tag = style_.richText ? PopTag(rest) : std::nullopt) {
      if (tag->kind == RichTag::Kind::Bold) weights.Apply(tag->closes, FontWeight::Black);
      if (tag->kind == RichTag::Kind::Color) colors.Apply(tag->closes, tag->color);
      if (tag->kind == RichTag::Kind::Size) sizes.Apply(tag->closes, tag->size);
      continue;
    }
    Letter letter{Utf8::Pop(rest), weights.Top(), colors.Top(), sizes.Top()};
    if (letter.character < U' ' && letter.character != U'\n') letter.character = U' ';
    Font& font = Font::Of(letter.weight);
    if (letter.character != U'\n')
      letter.advance = (font.Advance(letter.character) + style_.letterSpacing) * letter.size;
    if (!letters_.empty()) {
      letters_.back().advance += font.Kerning(letters_.back().character, letter.character) * letter.size;
    }
    letters_.push_back(letter);
  }
}

bool TextLayout::TryScale(float scale, bool splitWords) {
  scale_ = scale;
  const float room = style_.wrap ? LimitOf(box_.Width()) / scale - 2 * Margin() : kUnlimited;
  lines_.clear();
  for (size_t begin = 0; begin < letters_.size(); begin = lines_.back().end) {
    lines_.push_back(MakeLine(begin, LineEnd(begin, room, splitWords)));
  }
  const Vec2 size = FullSize() * scale;
  return size.x <= LimitOf(box_.Width()) && size.y <= LimitOf(box_.Height());
}

size_t TextLayout::LineEnd(size_t begin, float room, bool splitWords) const {
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < letters_.size(); ++i) {
    const char32_t character = letters_[i].character;
    if (character == U'\n') return i + 1;
    width += letters_[i].advance;
    if (i == begin || character == U' ') continue;
    if (CanBreakBetween(letters_[i - 1].character, character)) lastBreak = i;
    if (width > room && lastBreak > begin) return lastBreak;
    if (width > room && splitWords) return i;
  }
  return letters_.size();
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
  Line line{begin, end};
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    pen += letters_[i].advance;
    // Blanks at a break take no room; those that end the text do, so that a caret can follow them.
    if (letters_[i].character > U' ' || i + 1 == letters_.size()) line.width = pen;
    line.size = std::max(line.size, letters_[i].size);
  }
  return line;
}

/// What the outline and the slant add at each end of a line.
float TextLayout::Margin() const {
  return (Outline() + (style_.italic ? kSlant * kCapHeight : 0)) * style_.fontSize / 2;
}

/// From the baseline above, or from the top of the text.
float TextLayout::BaselineDrop(size_t line) const {
  const float size = lines_[line].size;
  if (line == 0) return kAscent * size;
  return (style_.lineSpacing - kDescent) * size + kDescent * lines_[line - 1].size;
}

Vec2 TextLayout::FullSize() const {
  if (lines_.empty()) return Vec2(0);
  Vec2 size(0, kDescent * lines_.back().size);
  for (size_t i = 0; i < lines_.size(); ++i) {
    size.x = std::max(size.x, lines_[i].width + 2 * Margin());
    size.y += BaselineDrop(i);
  }
  return size;
}

void TextLayout::Place() {
  const Vec2 size = FullSize() * scale_;
  const Vec2 share(ShareOf(style_.align), 1 - ShareOf(style_.verticalAlign));
  const Vec2 corner = box_.min + (box_.Size() - size) * share;
  bounds_ = {corner, corner + size};
  float baseline = bounds_.max.y;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    baseline -= BaselineDrop(i) * scale_;
    float x = corner.x + (size.x - (line.width + 2 * Margin()) * scale_) * share.x + Margin() * scale_;
    for (size_t j = line.begin; j < line.end; ++j) {
      letters_[j].pen = {x, baseline};
      x += letters_[j].advance * scale_;
    }
  }
}

}  // namespace ink
