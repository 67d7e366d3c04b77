/*
 * Shows a literal or a localized text as painted letters. Setters and `Load` store the source and
 * compose the shown string from it; a keyed text is composed again when it is next read after a
 * change of language. Measuring and drawing both arrange that string with the current style.
 * Drawing then lays coats over one another, shadow, outline and face, with the letters' pictures
 * taken from the shared atlas.
 */
#include "platform/text/Text.h"

#include <array>
#include <charconv>

#include "platform/base/Global.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Localization.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace ink {

INK_COMPONENT(Text);

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// One coat of paint over all the letters: their shadow, their outline or their face.
struct Coat {
  Vec2 offset{0};
  float outline = 0;
  Color top;
  Color bottom;
  bool followsTags = false;
};

// `height` is measured from the pen in font sizes and clamped, so parts below the pen take the
// full bottom colour and parts above the capitals the full top colour.
Color ShadeAt(const Coat& coat, const Letter& letter, float height) {
  if (coat.followsTags && letter.color) return letter.color->Faded(coat.top.a);
  return Lerp(coat.bottom, coat.top, Clamp01(height / TextLayout::kCapHeight));
}

void Paint(Painter& painter, const TextLayout& layout, float slant, const Coat& coat) {
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  const float pixelsPerUnit = painter.PixelsPerUnit();
  for (const Letter& letter : layout.Letters()) {
    if (letter.character <= U' ') continue;
    const float size = letter.size * layout.Shrinkage();
    // The reference is used up before the next `Get`, which may empty the map that it points into.
    const AtlasGlyph& glyph = atlas.Get(letter.character, letter.weight, size * pixelsPerUnit, coat.outline);
    if (!glyph.page) continue;
    const auto corner = [&](float x, float y, float u, float v) {
      // The lean turns about half the height of a capital, where x does not move, so slanted
      // letters stay centred on their places.
      const Vec2 leaning(x + slant * (y - TextLayout::kCapHeight / 2), y);
      return Vertex{letter.pen + coat.offset + leaning * size, {u, v}, ShadeAt(coat, letter, y)};
    };
    const Rect& box = glyph.box;
    const Rect& uv = glyph.uv;
    // Clockwise from the top left. The box has y up and the page has y down, so the box's upper
    // edge goes with the smaller v.
    const std::array corners{
        corner(box.min.x, box.max.y, uv.min.x, uv.min.y), corner(box.max.x, box.max.y, uv.max.x, uv.min.y),
        corner(box.max.x, box.min.y, uv.max.x, uv.max.y), corner(box.min.x, box.min.y, uv.min.x, uv.max.y)};
    painter.Triangles(glyph.page, corners, kQuadIndices);
  }
}

/// Reads a member of an enum, whose first letter may be written in either case.
template <NamedEnum E>
void ReadChoice(const TemplateReader& reader, std::string_view name, E& value) {
  const Attribute* attribute = reader.Source().Find(name);
  if (attribute && !FromText(ApplyCasing(attribute->value, Casing::First), value))
    attribute->Fail("unknown name");
}

void ReadStyle(const TemplateReader& reader, TextStyle& style) {
  reader.Read("fontSize", style.fontSize);
  reader.Read("minFontSize", style.minFontSize);
  ReadChoice(reader, "weight", style.weight);
  reader.Read("italic", style.italic);
  reader.Read("outline", style.outline);
  ReadChoice(reader, "align", style.align);
  ReadChoice(reader, "verticalAlign", style.verticalAlign);
  reader.Read("wrap", style.wrap);
  reader.Read("shrink", style.shrink);
  reader.Read("richText", style.richText);
  reader.Read("lineSpacing", style.lineSpacing);
  reader.Read("letterSpacing", style.letterSpacing);
}

}  // namespace

Text::Text() : layout_(std::make_unique<TextLayout>()) {}
// Defined here because destroying `layout_` needs the whole `TextLayout`, which the header only
// declares.
Text::~Text() = default;

const std::string& Text::GetText() const {
  if (isKeyed_ && language_ != Localization::CurrentLanguage()) Compose();
  return shown_;
}

std::string Text::PlainText() const { return style.richText ? StripTags(GetText()) : GetText(); }

void Text::SetText(std::string_view text) {
  // A keyed text is composed anew even for a literal equal to its key, since the two can show
  // different things.
  if (!isKeyed_ && text == source_) return;
  source_ = text;
  isKeyed_ = false;
  Compose();
}

void Text::SetNumber(std::int64_t number) {
  // The longest number, -9223372036854775808, takes 20 characters, so the conversion cannot run
  // out of room.
  std::array<char, 24> digits;
  SetText({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
}

void Text::SetKeyWith(std::string_view key, std::vector<TextArgument> arguments) {
  source_ = key;
  isKeyed_ = true;
  arguments_ = std::move(arguments);
  Compose();
}

bool Text::Fits() const { return Layout().Fits(); }
float Text::ShownFontSize() const { return style.fontSize * Layout().Shrinkage(); }
Rect Text::Bounds() const { return Layout().Bounds(); }

Vec2 Text::PreferredSize(float width) const {
  TextStyle unshrunk = style;
  unshrunk.shrink = false;
  TextLayout layout;
  // A local layout leaves `layout_` alone, and the zero height sets no limit on how far the text
  // may wrap.
  layout.Arrange(GetText(), unshrunk, {Vec2(0), Vec2(width, 0)});
  return layout.Bounds().Size();
}

void Text::Prepare(float leastPixels, float mostPixels) const {
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  const TextLayout& layout = Layout();
  // The shadow and the outline share their letters; the face has its own.
  std::vector<float> outlines{0};
  if (layout.Outline() > 0) outlines.push_back(layout.Outline());
  for (const Letter& letter : layout.Letters()) {
    if (letter.character <= U' ') continue;
    const float size = letter.size * layout.Shrinkage();
    for (const float outline : outlines) {
      // Sizes and outline have to match what `Paint` asks for, or the atlas would not find the
      // letters again. A letter of size 30 at 1 to 2 pixels a unit spans 30 to 60 pixels, for
      // which the atlas keeps 45, 64 and 90.
      atlas.Prepare(letter.character, letter.weight, size * leastPixels, size * mostPixels, outline);
    }
  }
}

void Text::ForgetPrepared() { Global<GlyphAtlas>().ForgetPrepared(); }

void Text::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  ReadStyle(reader, style);
  reader.Read("color", color);
  reader.Read("gradient", gradient);
  reader.Read("outlineColor", outlineColor);
  reader.Read("shadow", shadow);
  reader.Read("shadowColor", shadowColor);
  ReadChoice(reader, "casing", casing_);
  if (reader.Read("text", source_)) {
    if (const auto missing = Font::Of(style.weight).FindMissing(source_)) reader.Fail(*missing);
  }
  // An empty key lets a shared template leave the choice between key and text to whoever includes it.
  if (const std::string key = reader.Get("key", std::string()); !key.empty()) {
    if (!Localization::HasKey(key)) reader.Source().Find("key")->Fail("no such row in assets/text");
    // Read after `text`, so a key wins when both are given.
    source_ = key;
    isKeyed_ = true;
  }
  Compose();
}

void Text::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  if (color.a <= 0 || !painter.IsVisible(layout.Bounds().Expanded(style.fontSize))) return;
  const float slant = style.italic ? TextLayout::kSlant : 0;
  const auto underlay = [&](Vec2 offset, Color shade) {
    // The shadow is painted with the outline's width too, so it has the shape of the outlined
    // letters.
    Paint(painter, layout, slant, {offset, layout.Outline(), shade.Faded(color.a), shade.Faded(color.a)});
  };
  if (shadow != Vec2(0)) underlay(shadow * layout.Shrinkage(), shadowColor);
  if (layout.Outline() > 0) underlay(Vec2(0), outlineColor);
  Paint(painter, layout, slant, {Vec2(0), 0, color, gradient ? gradient->Faded(color.a) : color, true});
}

void Text::Compose() const {
  if (isKeyed_) {
    language_ = Localization::CurrentLanguage();
    shown_ = Localization::Lookup(source_, arguments_);
  } else {
    shown_ = source_;
  }
  // Casing comes after the placeholders are filled, so it applies to the arguments as well.
  if (casing_ != Casing::None) shown_ = ApplyCasing(shown_, casing_);
}

const TextLayout& Text::Layout() const {
  // Arranged at every call, since `style` is public and the node's rectangle may have changed. A
  // later call rearranges the layout that an earlier one returned.
  layout_->Arrange(GetText(), style, GetNode().LocalRect());
  return *layout_;
}

}  // namespace ink
