/*
 * Tables of input and expected output for placeholder formatting and for changing case in text
 * that holds tags.
 */
#include "platform/text/TextFormat.h"

#include <gtest/gtest.h>

#include "platform/text/Casing.h"

namespace ink {
namespace {

TEST(TextFormatTest, FillsPlaceholders) {
  // Halves round away from zero (2.5 gives 3), a result of zero loses its minus sign, and the sign
  // does not count towards the digits of `D2`. Unknown or unclosed placeholders stay as written,
  // and an inserted "{0}" is not expanded again.
  const std::tuple<const char*, TextArgument, const char*> cases[] = {
      {"{0}/{0}", 12, "12/12"},    {"{0}", 0.1f, "0.1"},
      {"{0}", 1e7f, "10000000"},   {"{0:00}", 7, "07"},
      {"{0:00}", 123, "123"},      {"{0:D2}", -5, "-05"},
      {"{0,1:0.0}", 3, "3.0"},     {"{0:0.0}", 0.15f, "0.2"},
      {"{0:0.0}", 9.96, "10.0"},   {"{0:0}", 2.5, "3"},
      {"{0:0}", -0.2, "0"},        {"{0:0.##}", 1.5, "1.5"},
      {"{0:0.##}", 20, "20"},      {"[{0,3}|{0,-3}]", 1, "[  1|1  ]"},
      {"{{0}} {0}", "a", "{0} a"}, {"{1} {x} {0", 1, "{1} {x} {0"},
      {"{0}", "{0}", "{0}"}};
  for (const auto& [pattern, argument, expected] : cases) {
    EXPECT_EQ(FormatText(pattern, argument), expected) << pattern;
  }
}

// What lies between `<` and `>` keeps its case, but an unclosed "<b" counts as text.
TEST(CasingTest, ReachesBeyondAsciiAndLeavesTagsAlone) {
  EXPECT_EQ(ToUpper("đã đầy, ação, ñ 宝箱"), "ĐÃ ĐẦY, AÇÃO, Ñ 宝箱");
  EXPECT_EQ(ToLower("ĐIỂM"), "điểm");
  EXPECT_EQ(ToTitleCase("éPICO hero's đá"), "Épico Hero's Đá");
  EXPECT_EQ(FirstCharToUpper("<b>ánh</b> sÁng"), "<b>Ánh</b> sÁng");
  EXPECT_EQ(ToUpper("<color=red>a</color> <b"), "<color=red>A</color> <B");
  EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
}

}  // namespace
}  // namespace ink
