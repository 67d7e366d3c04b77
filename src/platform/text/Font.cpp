/*
 * Measures and rasterizes single characters through SDL_ttf, with one `Font` opened at first use
 * for each weight. Advances and kernings are cached as fractions of the font size, while pictures
 * are made anew on each call and cropped to their ink. A character that the font lacks is measured
 * and drawn as a substitute.
 */
#include "platform/text/Font.h"

#include <map>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/text/Utf8.h"

namespace ink {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/mplus";
/// Measures come in whole pixels, so they are taken from a very large size.
constexpr int kMeasuringSize = 1000;
/// The Latin letters end here; digits and ideographs are never kerned.
constexpr char32_t kLastKerned = 0x1EFF;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Fonts {
  std::map<FontWeight, Font> byWeight;
};

bool IsKerned(char32_t character) {
  return character == U'.' || character == U',' || (character >= U'A' && character <= kLastKerned);
}

/// Lays the coverage of `surface` over `bitmap`, `inset` pixels from its top left corner.
void Cover(Bitmap& bitmap, const SDL_Surface& surface, int inset) {
  for (int y = 0; y < std::min(surface.h, bitmap.height - inset); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    Pixel* out = &bitmap.At(inset, y + inset);
    for (int x = 0, end = std::min(surface.w, bitmap.width - inset); x < end; ++x) {
      // The stronger coverage wins, so a letter and its outline can be laid over each other in
      // either order. Coverage fills all four channels, which is white with premultiplied alpha.
      if (row[x] > out[x].a) out[x] = {row[x], row[x], row[x], row[x]};
    }
  }
}

// Crops to the inked pixels; `right` and `bottom` are exclusive. Ink in columns 3 to 7 gives left
// 3, right 8 and a width of 5. The offset's y points up, so rows cut from the top lower it.
GlyphPicture Trimmed(const Bitmap& whole, Vec2 offset) {
  int left = whole.width, right = 0, top = whole.height, bottom = 0;
  for (int y = 0; y < whole.height; ++y) {
    const Pixel* row = &whole.At(0, y);
    for (int x = 0; x < whole.width; ++x) {
      if (row[x].a == 0) continue;
      if (x < left) left = x;
      if (x >= right) right = x + 1;
      if (y < top) top = y;
      bottom = y + 1;
    }
  }
  // Without any ink, as for a blank, `right` is still 0 and the picture stays empty.
  if (right <= left) return {};
  GlyphPicture picture{Bitmap(right - left, bottom - top), offset + Vec2(left, -top)};
  for (int y = top; y < bottom; ++y)
    std::copy_n(&whole.At(left, y), right - left, &picture.bitmap.At(0, y - top));
  return picture;
}

}  // namespace

/// An open font file.
class Font::Face {
 public:
  explicit Face(FontWeight weight) {
    const std::string file = fmt::format("{}/Mplus2-{}.otf", kFontFolder, ToString(weight));
    if (TTF_Init() == 0) font_ = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (!font_) throw ContentError(fmt::format("{}: cannot open the font; install fonts-mplus", file));
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The font must be closed before the library. SDL_ttf counts its starts, so faces still open
    // keep it running.
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  TTF_Font* Get() const { return font_; }

  /// Eight bits of coverage a pixel, in a box that grows by `outline` on every side.
  Surface Render(char32_t character, int outline) const {
    // The outline is a state of the font and outlasts the call, so it is set each time, even to 0.
    TTF_SetFontOutline(font_, outline);
    return {TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface};
  }

 private:
  TTF_Font* font_ = nullptr;
};

Font& Font::Of(FontWeight weight) {
  // The font is built only when the weight is new. Map nodes do not move, so the reference stays
  // valid as other weights are added.
  return Global<Fonts>().byWeight.try_emplace(weight, weight).first->second;
}

// Two faces of one file: `Rasterize` resizes the drawing one, while the measuring one must stay at
// `kMeasuringSize`, by which the measures are divided.
Font::Font(FontWeight weight)
    : measuring_(std::make_unique<Face>(weight)), drawing_(std::make_unique<Face>(weight)) {}

Font::~Font() = default;

std::optional<std::string> Font::FindMissing(std::string_view text) const {
  while (!text.empty()) {
    const char32_t character = Utf8::Pop(text);
    // Control characters such as line breaks are passed over.
    if (character >= U' ' && !Has(character)) {
      return fmt::format("the font has no U+{:04X}", static_cast<unsigned>(character));
    }
  }
  return std::nullopt;
}

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_->Get(), character) != 0; }

char32_t Font::Shown(char32_t character) const { return Has(character) ? character : Utf8::kUnknown; }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_->Get(), Shown(character), nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 600 pixels at size 1000 is stored as 0.6, to be multiplied by the size in use.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // After an f the shaper would measure a ligature, which is never drawn.
  if (!IsKerned(left) || !IsKerned(right) || left == U'f') return 0;
  // The left character takes the high 32 bits, so "AV" and "VA" have separate entries.
  const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    // The pairs are known only to the shaper. Blanks keep overhanging ink out of the width it reports.
    std::string pair = " ";
    for (const char32_t character : {Shown(left), Shown(right), U' '}) Utf8::Append(pair, character);
    int width = 0;
    TTF_SizeUTF8(measuring_->Get(), pair.c_str(), &width, nullptr);
    // What the pair would take unkerned, both blanks included. With blanks of 0.25 and letters of
    // 0.7 and 0.65 that is 1.85; a measured width of 1790 pixels then gives a kerning of -0.06.
    const float apart = 2 * Advance(U' ') + Advance(left) + Advance(right);
    entry->second = static_cast<float>(width) / kMeasuringSize - apart;
  }
  return entry->second;
}

GlyphPicture Font::Rasterize(char32_t character, int pixelSize, int outline) {
  character = Shown(character);
  TTF_Font* font = drawing_->Get();
  TTF_SetFontSize(font, pixelSize);
  // Rendering the plain letter first also clears an outline left by an earlier call, before the
  // metrics are read.
  const Surface letter = drawing_->Render(character, 0);
  if (!letter) return {};
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // The bitmap's top left corner relative to the pen, y up. The box starts at the pen and the
  // ascent unless the ink reaches beyond them: left -2, top 30, ascent 28 and outline 3 give (-5,
  // 33).
  const Vec2 corner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font)) + outline);

  Bitmap whole(letter->w + 2 * outline, letter->h + 2 * outline);
  // The inset centres the letter in the stroke's box, which is larger by `outline` on every side.
  // Should the stroke fail to render, the plain letter remains.
  Cover(whole, *letter, outline);
  if (outline > 0) {
    if (const Surface stroke = drawing_->Render(character, outline)) Cover(whole, *stroke, 0);
  }
  return Trimmed(whole, corner);
}

}  // namespace ink
