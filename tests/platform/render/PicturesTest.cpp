#include "platform/render/Pictures.h"

#include <vector>

#include "platform/base/Global.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpritePages.h"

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

TEST_F(PicturesDrawing, AFullPageTakesBackThePlacesShownLongestAgoAndNoneShownLately) {
  Pictures& pictures = Global<Pictures>();
  std::vector<Pictures::Place> old;
  while (const auto place = pictures.Take(Pictures::kPageSide / 4)) old.push_back(*place);
  ASSERT_FALSE(old.empty());
  Step();
  pictures.Show(old.front());
  Step(2);
  // Shown in the last frame, then in this one: kept.
  pictures.Show(old.back());
  Step();
  pictures.Show(old.back());
  const std::optional<Pictures::Place> taken = pictures.Take(Pictures::kPageSide / 4);
  ASSERT_TRUE(taken);
  // The place shown longest ago goes first: one not shown since it was taken, and not the one shown after.
  EXPECT_FALSE(pictures.Holds(old[1]));
  EXPECT_TRUE(pictures.Holds(old.front()));
  EXPECT_TRUE(pictures.Holds(old.back()));
  EXPECT_EQ(taken->id, old[1].id);
  // Its old holder can neither paint it nor give it back from under the new one.
  EXPECT_FALSE(pictures.IsPainted(old[1]));
  pictures.Give(old[1]);
  EXPECT_TRUE(pictures.Holds(*taken));

  // Once every place has been shown in this frame or the last, none is taken back.
  std::vector<Pictures::Place> held{*taken};
  while (const auto place = pictures.Take(Pictures::kPageSide / 4)) held.push_back(*place);
  for (const Pictures::Place& place : old) {
    if (pictures.Holds(place)) held.push_back(place);
  }
  Step();
  for (const Pictures::Place& place : held) pictures.Show(place);
  EXPECT_FALSE(pictures.Take(Pictures::kPageSide / 4));
  for (const Pictures::Place& place : held) pictures.Give(place);
}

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

TEST_F(PicturesDrawing, APictureRecordedInAFrameThatDoesNotShowItIsDrawnInThatFrame) {
  Pictures& pictures = Global<Pictures>();
  const Pictures::Place place = *pictures.Take(64);
  pictures.Paint(place).DrawSprite(Sprites::Get("fx/square"), place.pixels, Color::Rgb(0x00ff00));
  // Nothing shown draws from the page, and then the page that the sprite lay on goes.
  Shoot();
  Global<SpritePages>().ReleaseShared();
  AddSketch([&](Painter& painter) { painter.Quad(pictures.Page(), {{0, 0}, {40, 40}}, place.uv); });
  Shoot();
  EXPECT_EQ(At(20, 20), 0x00ff00);
  pictures.Give(place);
}

}  // namespace
}  // namespace ink
