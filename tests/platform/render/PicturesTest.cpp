#include "platform/render/Pictures.h"

#include <vector>

#include "platform/base/Global.h"
#include "platform/render/RenderFixture.h"

namespace ink {
namespace {

TEST(Pictures, PlacesDoNotOverlapAndComeBackWhole) {
  Pictures pictures;
  std::vector<Pictures::Place> taken;
  for (const int side : {200, 100, 40, 300, 33, 64}) {
    const std::optional<Pictures::Place> place = pictures.Take(side);
    ASSERT_TRUE(place);
    EXPECT_GE(place->pixels.Width(), side);
    EXPECT_LT(place->pixels.Width(), 2 * std::max(side, Pictures::kSmallestSide));
    for (const Pictures::Place& other : taken)
      EXPECT_TRUE(place->pixels.Intersection(other.pixels).IsEmpty());
    taken.push_back(*place);
  }
  EXPECT_FALSE(pictures.Take(Pictures::kPageSide));
  while (const auto quarter = pictures.Take(Pictures::kPageSide / 2)) taken.push_back(*quarter);
  EXPECT_FALSE(pictures.Take(Pictures::kPageSide / 2));
  for (const Pictures::Place& place : taken) pictures.Give(place);
  // Three of the four quarters are whole again: the white corner keeps its place in the first.
  int quarters = 0;
  while (pictures.Take(Pictures::kPageSide / 2)) ++quarters;
  EXPECT_EQ(quarters, 3);
}

using PicturesDrawing = RenderFixture;

TEST_F(PicturesDrawing, APictureShowsOnceDrawnAndPlainShapesDrawnAfterItStillShow) {
  Pictures& pictures = Global<Pictures>();
  const Pictures::Place place = *pictures.Take(64);
  // What was recorded for the place before is replaced, not drawn under.
  pictures.Paint(place).FillRect(place.pixels, Color::Rgb(0x00ff00));
  pictures.Paint(place).FillRect(place.pixels, Color::Rgb(0xff0000, 0.5f));
  EXPECT_TRUE(pictures.IsPainted(place));
  AddSketch([&](Painter& painter) {
    painter.Quad(pictures.Page(), {{0, 0}, {40, 40}}, place.uv);
    // It joins the page's batch, and takes the page's white corner.
    painter.FillRect({{50, 0}, {90, 40}}, Color::Rgb(0x0000ff));
  });
  Shoot();
  const int shown = At(20, 20);
  EXPECT_NEAR(shown >> 16, 0x80 + (kEmpty >> 16) / 2, 2);
  EXPECT_NEAR(shown >> 8 & 0xff, (kEmpty >> 8 & 0xff) / 2, 2);
  EXPECT_EQ(At(70, 20), 0x0000ff);
  EXPECT_EQ(Cost().drawCalls, 1u);
  pictures.Give(place);
}

TEST_F(PicturesDrawing, APictureShowsAgainAfterAnotherWindowDrewItAndClosed) {
  Pictures& pictures = Global<Pictures>();
  const Pictures::Place place = *pictures.Take(64);
  AddSketch([&](Painter& painter) { painter.Quad(pictures.Page(), {{0, 0}, {40, 40}}, place.uv); });
  for (const int color : {0x00ff00, 0xff0000}) {
    {
      Window other("", Window::Kind::Offscreen);
      pictures.Paint(place).FillRect(place.pixels, Color::Rgb(0x808080));
      other.DrawAndWait();
    }
    // What the closed window drew with went with it.
    pictures.Paint(place).FillRect(place.pixels, Color::Rgb(color));
    Shoot();
    EXPECT_EQ(At(20, 20), color);
  }
  pictures.Give(place);
}

}  // namespace
}  // namespace ink
