/*
 * Checks text from line breaking down to the pages that hold its glyph pictures. Some tests call
 * `TextLayout` directly to look at single letters, others build a `Text` node and measure its
 * bounds, and the atlas tests ask a `GlyphAtlas` of their own for glyphs. The atlas may grow a
 * page when a glyph is asked for or as a frame begins, so there the order of `Get`, `Prepare` and
 * `Step` matters. The last tests cover translation and the errors for bad content.
 */
#include "platform/text/Text.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public EngineFixture {
 protected:
  Text& Make(const std::string& attributes) { return *Build("<Text " + attributes + "/>").Get<Text>(); }

  /// The lines that `text` breaks into at font size 20, unshrunk.
  static std::vector<std::string> Lines(std::string_view text, float width) {
    TextLayout layout;
    layout.Arrange(text, {.fontSize = 20, .shrink = false}, {Vec2(0), Vec2(width, 0)});
    // Letters are grouped by the height of their baseline. Y points up, so descending order puts
    // the top line first.
    std::map<float, std::string, std::greater<>> byBaseline;
    for (const Letter& letter : layout.Letters()) {
      // Spaces and line breaks are left out, so "one two" is read back as "onetwo".
      if (letter.character > U' ') Utf8::Append(byBaseline[letter.pen.y], letter.character);
    }
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
  }
};

TEST_F(TextTest, BreaksLinesWhereTheScriptAllows) {
  EXPECT_THAT(Lines("one two three", 100), ElementsAre("onetwo", "three"));
  // A width of 0 sets no limit, so just the written line break counts.
  EXPECT_THAT(Lines("one\ntwo three", 0), ElementsAre("one", "twothree"));
  EXPECT_THAT(Lines("宝箱を開ける", 70), ElementsAre("宝箱を", "開ける"));
  // Three letters fit, but then the full stop would begin the second line, so the letter before it
  // moves down too.
  EXPECT_THAT(Lines("開ける。次", 70), ElementsAre("開け", "る。次"));
  EXPECT_THAT(Lines("WWWW", 55), ElementsAre("WW", "WW"));
  // A line takes at least one letter, even when none fits.
  EXPECT_THAT(Lines("ab", 1), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksToFitAndOwnsUpWhenItCannot) {
  Text& text = Make(R"(text="Desbloquear" fontSize="40" size="150 200")");
  EXPECT_TRUE(text.Fits());
  EXPECT_LT(text.ShownFontSize(), 30);
  // Close to the box's width of 150: the text shrinks no further than it has to.
  EXPECT_NEAR(text.Bounds().Width(), 146, 4);
  EXPECT_LT(text.Bounds().Height(), 33) << "a word shrinks before it is split";

  // With room again the size returns to the 40 asked for, so shrinking must not overwrite the
  // style.
  text.GetNode().SetSize({400, 60});
  EXPECT_EQ(text.ShownFontSize(), 40);

  text.GetNode().SetSize({40, 14});
  EXPECT_FALSE(text.Fits());
  EXPECT_FLOAT_EQ(text.ShownFontSize(), text.style.minFontSize);
}

TEST_F(TextTest, AlignsInItsBoxOrAboutItsOrigin) {
  const Rect boxed = Make(R"(text="Hi" align="Right" verticalAlign="Top" size="200 100")").Bounds();
  // The box is centred on the origin, so the top right corner of 200 by 100 lies at (100, 50).
  EXPECT_NEAR(glm::distance(boxed.max, Vec2(100, 50)), 0, 0.01f);
  const Rect loose = Make(R"(text="Hi" align="Left")").Bounds();
  EXPECT_EQ(loose.min.x, 0);
  EXPECT_NEAR(loose.Center().y, 0, 0.01f);
}

TEST_F(TextTest, TagsNestAndAnythingElseIsShownAsWritten) {
  TextLayout layout;
  // The stray `</b>` at the start closes nothing and is not shown. Each closing tag brings back
  // the enclosing value: c is red again but still of size 50, and d has no colour of its own.
  layout.Arrange("</b><color=#ff0000>a<size=50><color=#0000ff><b>b</b></color>c</size></color>d", {}, {});
  const auto letters = layout.Letters();
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters[1].color, Color::Rgb(0x0000ff));
  EXPECT_EQ(letters[1].weight, FontWeight::Black);
  EXPECT_EQ(letters[2].color, Color::Rgb(0xff0000));
  EXPECT_EQ(letters[2].size, 50);
  EXPECT_FALSE(letters[3].color);

  Text& text = Make("");
  // A size that is no number or is far too large leaves its tag standing as text, while the valid
  // `<b>` pair disappears. The byte 0xff is not valid UTF-8 and must not upset the layout.
  text.SetText("1 < 2 <size=x> <size=3e38><b>\xff</b>");
  EXPECT_EQ(text.PlainText(), "1 < 2 <size=x> <size=3e38>\xff");
  const float marked = text.Bounds().Width();
  EXPECT_TRUE(std::isfinite(marked));
  // Now the `<b>` and `</b>` are letters as well, which makes the line wider. Changing the style
  // has to be enough, without another `SetText`.
  text.style.richText = false;
  EXPECT_GT(text.Bounds().Width(), marked + 50);
}

TEST_F(TextTest, AnOutlineSurroundsItsLetterEvenly) {
  constexpr int kOutline = 6;
  for (const char32_t character : std::u32string_view(U"Hjẫ箱")) {
    const GlyphPicture face = Font::Of(FontWeight::Black).Rasterize(character, 64, 0);
    const GlyphPicture rim = Font::Of(FontWeight::Black).Rasterize(character, 64, kOutline);
    EXPECT_NEAR(rim.offset.x, face.offset.x - kOutline, 1);
    // The offset marks the top left corner with y up, so an outline of 6 moves it 6 left and 6 up,
    // and adds 12 to both width and height. One pixel is left for rounding.
    EXPECT_NEAR(rim.offset.y, face.offset.y + kOutline, 1);
    EXPECT_NEAR(rim.bitmap.width, face.bitmap.width + 2 * kOutline, 1);
    EXPECT_NEAR(rim.bitmap.height, face.bitmap.height + 2 * kOutline, 1);
  }
}

TEST_F(TextTest, LettersThatOutgrowTheFirstPageAllMoveToOneTallerPage) {
  GlyphAtlas atlas;
  const auto glyphOf = [&](char32_t character) {
    return atlas.Get(character, FontWeight::Black, 100, 0.25f);
  };
  const auto pixels = [](const AtlasGlyph& glyph) {
    // A uv is a fraction of the page and changes when the page grows, so glyphs on different pages
    // are compared in pixels.
    return glyph.uv.Size() * Vec2(glyph.page->Width(), glyph.page->Height());
  };
  const std::u32string_view letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<AtlasGlyph> before{glyphOf(letters[0])};
  const int lowHeight = before[0].page->Height();
  size_t next = 1;
  // Asking is what makes the page grow. When the loop stops on height, `letters[next]` is the
  // letter that caused it and `before` holds those that came earlier.
  for (; next < letters.size() && glyphOf(letters[next]).page->Height() == lowHeight; ++next) {
    before.push_back(glyphOf(letters[next]));
  }
  ASSERT_LT(next, letters.size()) << "the letters never outgrew the first page";
  const Texture* taller = glyphOf(letters[next]).page;
  EXPECT_GT(taller->Height(), lowHeight);
  for (size_t i = 0; i < next; ++i) {
    const AtlasGlyph moved = glyphOf(letters[i]);
    EXPECT_EQ(moved.page, taller);
    // The same picture, in another place.
    EXPECT_EQ(moved.box.min, before[i].box.min);
    EXPECT_EQ(moved.box.max, before[i].box.max);
    EXPECT_LT(glm::distance(pixels(moved), pixels(before[i])), 0.01f);
  }
}

TEST_F(TextTest, TheFirstPageGrowsAheadAsAFrameBeginsOnceItIsMostlyFull) {
  const std::u32string_view letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const auto glyphOf = [](GlyphAtlas& atlas, char32_t character) {
    return atlas.Get(character, FontWeight::Black, 100, 0.25f);
  };
  // Index of the last letter that fits on the low page. If A to T fit, it is 19, and loading 19
  // letters below gives A to S: nearly full, but not yet grown.
  size_t fit = 0;
  {
    GlyphAtlas atlas;
    const int lowHeight = glyphOf(atlas, letters[0]).page->Height();
    while (fit + 1 < letters.size() && glyphOf(atlas, letters[fit + 1]).page->Height() == lowHeight) ++fit;
    ASSERT_LT(fit + 1, letters.size()) << "the letters never outgrew the first page";
  }
  for (const size_t count : {size_t{1}, fit}) {
    GlyphAtlas atlas;
    for (size_t i = 0; i < count; ++i) glyphOf(atlas, letters[i]);
    const AtlasGlyph before = glyphOf(atlas, letters[0]);
    Step();
    const AtlasGlyph after = glyphOf(atlas, letters[0]);
    // One check for both rounds: a page with a single letter must stay low, and a nearly full one
    // must have grown during the step.
    EXPECT_EQ(after.page->Height() > before.page->Height(), count == fit) << count << " letters";
    EXPECT_EQ(after.box.min, before.box.min);
  }
}

TEST_F(TextTest, LettersDrawnAheadMakeRoomAsAFrameBeginsAndTakeThePlacesTheyWouldHaveTaken) {
  constexpr float kOutline = 0.11f;
  const std::u32string_view banner = U"FIGHTER";
  const auto show = [&](GlyphAtlas& atlas) {
    std::vector<AtlasGlyph> shown{atlas.Get(U'a', FontWeight::Black, 20, kOutline)};
    for (const float size : {450.0f, 150.0f, 300.0f}) {
      for (const char32_t letter : banner) {
        for (const float outline : {kOutline, 0.0f})
          shown.push_back(atlas.Get(letter, FontWeight::Black, size, outline));
      }
    }
    return shown;
  };
  GlyphAtlas asked;
  // The first pass makes the pages grow and the second reads where the glyphs ended up. `ahead`
  // gets the same two passes, so the results can be compared one by one: 43 glyphs, from seven
  // letters in three sizes with and without outline, plus the small one.
  show(asked);
  // Where they lie once all are shown, and the pages have grown in both.
  const std::vector<AtlasGlyph> expected = show(asked);

  GlyphAtlas ahead;
  const int lowHeight = ahead.Get(U'a', FontWeight::Black, 20, kOutline).page->Height();
  for (const char32_t letter : banner) {
    for (const float outline : {kOutline, 0.0f}) ahead.Prepare(letter, FontWeight::Black, 150, 450, outline);
  }
  // `Prepare` alone must not move anything in the middle of a frame; the growth waits for the
  // step.
  EXPECT_EQ(ahead.Get(U'a', FontWeight::Black, 20, kOutline).page->Height(), lowHeight);
  Step();
  EXPECT_GT(ahead.Get(U'a', FontWeight::Black, 20, kOutline).page->Height(), lowHeight)
      << "the first page should grow ahead for the letters that are to come";
  show(ahead);
  const std::vector<AtlasGlyph> shown = show(ahead);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].uv.min, expected[i].uv.min) << i;
    EXPECT_EQ(shown[i].uv.max, expected[i].uv.max) << i;
    EXPECT_EQ(shown[i].box.min, expected[i].box.min) << i;
    EXPECT_EQ(shown[i].box.max, expected[i].box.max) << i;
    EXPECT_EQ(shown[i].page->Height(), expected[i].page->Height()) << i;
  }
}

TEST_F(TextTest, AKeyedTextFollowsTheLanguageAndALiteralDoesNot) {
  Text& keyed = Make(R"(casing="Upper")");
  keyed.SetKey("Other.Chapter", 3);
  Text& literal = Make(R"(key="Other.Easy")");
  // The text looks like a key, but `SetText` cuts the tie to the key set above, so it is not
  // translated.
  literal.SetText("Other.Easy");
  int changes = 0;
  Localization::Changed().Subscribe(&keyed, [&] { ++changes; });

  Localization::SetLanguage("VietNam");
  // Choosing the current language again raises no second change.
  Localization::SetLanguage("VietNam");
  EXPECT_EQ(keyed.GetText(), "CHƯƠNG 3");
  EXPECT_EQ(literal.GetText(), "Other.Easy");
  EXPECT_EQ(changes, 1);
}

TEST_F(TextTest, WrongNamesAreReported) {
  EXPECT_THROW(Make(R"(key="No.Such")"), ContentError);
  // The emoji has no glyph in the fonts, which is an error in content.
  EXPECT_THROW(Make(R"(text="😀")"), ContentError);
  ExpectError("No.Such");
  // At run time an unknown key is logged and shown as it is, where building content from it
  // throws.
  EXPECT_EQ(Localize("No.Such"), "No.Such");
  ExpectError("Klingon");
  Localization::SetLanguage("Klingon");
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(TextTest, TheContentCheckRefusesABadRow) {
  // Each row is wrong in one way: a language left out, differing placeholders, a character without
  // a glyph, and a key that another table already has.
  const std::pair<std::string, const char*> cases[] = {
      {R"("K": {"en": "a", "vi": "a", "ja": "a", "pt": "a"})", "\"es\" is missing"},
      {R"("K": {"en": "{0}", "vi": "{0}", "ja": "{1}", "pt": "{0}", "es": "{0}"})", "placeholders"},
      {R"("K": {"en": "a", "vi": "a", "ja": "😀", "pt": "a", "es": "a"})", "U+1F600"},
      {R"("Other.OK": {"en": "a", "vi": "a", "ja": "a", "pt": "a", "es": "a"})", "also in text/common.json"}};
  for (const auto& [row, complaint] : cases) {
    Restart();
    Assets::Override("text/zz.json", '{' + row + '}');
    EXPECT_THAT(Localization::CheckTable, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace ink
