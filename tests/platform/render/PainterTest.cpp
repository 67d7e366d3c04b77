#include <array>

#include <fmt/core.h>

#include "platform/render/Png.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Sprite.h"

namespace ink {
namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kWhite = 0xffffff;

class PainterTest : public RenderFixture {
 protected:
  /// 40 units square: a red frame 10 wide around a blue middle.
  Sprite Framed() {
    Bitmap bitmap(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool middle = x >= 10 && x < 30 && y >= 10 && y < 30;
        bitmap.At(x, y) = middle ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255};
      }
    }
    Png::Save(bitmap, folder.Path() / "framed.png");
    Sprite sprite = *Sprites::FromFile(folder.Path() / "framed.png");
    sprite.border = {10, 10, 10, 10};
    return sprite;
  }
};

TEST_F(PainterTest, ShapesSpritesAndAllBlendModesShareOneDrawCall) {
  AddSketch([](Painter& painter) {
    painter.FillRect({{0, 0}, {100, 100}}, Color::Rgb(0x800000));
    painter.SetBlend(BlendMode::Additive);
    painter.DrawSprite(Sprites::Get("fx/square"), {{0, 0}, {50, 100}}, Color::Rgb(0x004000));
    painter.SetBlend(BlendMode::Normal);
    painter.Circle({75, 50}, 20, Color::Rgb(kBlue, 0.5f));
    painter.SetBlend(BlendMode::Luminous);
    painter.Circle({75, 90}, 5, Color::Rgb(kBlue));
  });
  Shoot();
  EXPECT_EQ(At(25, 50), 0x804000);
  EXPECT_EQ(At(75, 50), 0x400080);
  EXPECT_EQ(At(75, 90), 0x4000ff);
  EXPECT_EQ(Cost().drawCalls, 1u);
}

TEST_F(PainterTest, SlicesKeepTheirBordersAndFillsStopAtTheirAmount) {
  AddSketch([sprite = Framed()](Painter& painter) {
    painter.DrawSliced(sprite, {{0, 0}, {400, 100}});
    painter.DrawBar(sprite, {{0, 200}, {400, 300}}, FillOrigin::Right, 0.25f);
    painter.DrawRadial(sprite, {{-400, 0}, {-200, 200}}, 90, -135);
    painter.DrawTiled(sprite, {{0, -100}, {200, -60}}, {40, 40}, {20, 0});
  });
  Shoot();
  const struct {
    float x, y;
    int color;
  } cases[] = {
      {7, 50, kRed},      {25, 50, kBlue},   {393, 50, kRed},    {200, 95, kRed},      // Sliced.
      {295, 250, kEmpty}, {305, 250, kBlue}, {395, 250, kRed},                         // Bar.
      {-205, 195, kRed},  {-210, 30, kRed},  {-230, 10, kEmpty}, {-310, 150, kEmpty},  // Radial.
      {3, -80, kBlue},    {20, -80, kRed},   {197, -80, kBlue},  {203, -80, kEmpty},
      {-3, -80, kEmpty}  // Tiled.
  };
  for (const auto& [x, y, color] : cases) EXPECT_EQ(At(x, y), color) << x << ", " << y;
}

TEST_F(PainterTest, AConcavePolygonKeepsItsNotchMirroredOrNot) {
  AddSketch([](Painter& painter) {
    const std::array<Vec2, 8> cup{
        {{10, 0}, {90, 0}, {90, 60}, {70, 60}, {70, 20}, {30, 20}, {30, 60}, {10, 60}}};
    painter.Polygon(cup, Color::White());
    painter.Scale({-1, 1});
    painter.Polygon(cup, Color::White());
  });
  Shoot();
  for (const float side : {1.0f, -1.0f}) {
    EXPECT_EQ(At(side * 20, 50), kWhite);
    EXPECT_EQ(At(side * 50, 10), kWhite);
    EXPECT_EQ(At(side * 50, 40), kEmpty);
  }
}

TEST_F(PainterTest, AnEdgeIsSmoothedOverOnePixelAtAnyScale) {
  AddSketch([](Painter& painter) {
    painter.Scale({50, 50});
    painter.Line({0.01f, -2}, {0.01f, 2}, 0.8f, Color::White());
  });
  Shoot();
  EXPECT_EQ(At(19.5f, 0), kWhite);
  EXPECT_NEAR(At(20.5f, 0) >> 16, 137, 12);
  EXPECT_EQ(At(21.5f, 0), kEmpty);
}

TEST_F(PainterTest, GreyingReachesTheTexture) {
  AddSketch([sprite = Framed()](Painter& painter) {
    painter.SetGreyed(true);
    painter.DrawSprite(sprite);
  });
  Shoot();
  EXPECT_EQ(At(-15, 0), 0x4c4c4c);
}

TEST_F(PainterTest, AnOpaqueRectangleLeavesOutWhatItHidesAndNothingElse) {
  constexpr int kGreen = 0x00ff00;
  AddSketch([](Painter& painter) {
    painter.FillRect({{-640, -360}, {640, 360}}, Color::Rgb(kBlue));
    painter.Circle({0, 0}, 200, Color::Rgb(kRed));
    painter.FillRect({{-250, -150}, {250, 150}}, Color::White());
    painter.Circle({0, 0}, 40, Color::Rgb(kGreen));
  });
  Shoot();
  const struct {
    float x, y;
    int color;
  } cases[] = {
      {0, 0, kGreen},      {-200, 0, kWhite}, {-245.5f, 0, kWhite}, {-255.5f, 0, kBlue}, {300, 0, kBlue},
      {0, 149.5f, kWhite}, {0, 150.5f, kRed}, {0, -170, kRed},      {190, 140, kWhite},  {-630, 350, kBlue},
  };
  for (const auto& [x, y, color] : cases) EXPECT_EQ(At(x, y), color) << x << ", " << y;
  EXPECT_GT(Cost().drawCalls, 1u);
}

TEST_F(PainterTest, OnlyWhatIsOpaqueAndUprightHidesTheFrameBeneath) {
  constexpr int kGrey = 0x808080;
  struct Case {
    const char* what;
    float opacity;
    BlendMode blend;
    float degrees;
    bool hides;
  };
  const Case cases[] = {
      {"opaque", 1, BlendMode::Normal, 0, true},
      {"nearly opaque", 0.98f, BlendMode::Normal, 0, false},
      {"additive", 1, BlendMode::Additive, 0, false},
      {"turned", 1, BlendMode::Normal, 10, false},
  };
  const Case* drawn = nullptr;
  AddSketch([&](Painter& painter) {
    painter.Circle({600, 320}, 60, Color::Rgb(kRed));
    painter.SetBlend(drawn->blend);
    painter.Rotate(drawn->degrees);
    painter.FillRect({{-640, -360}, {640, 360}}, Color::Rgb(kGrey, drawn->opacity));
  });
  for (const Case& each : cases) {
    drawn = &each;
    Shoot();
    EXPECT_EQ(At(630, 350) == kGrey, each.hides) << each.what;
    EXPECT_EQ(Cost().triangles == 2, each.hides) << each.what;
  }
}

TEST_F(PainterTest, PicturesReadTogetherLandInTheirPlacesGreyedOrNot) {
  const int colors[] = {kRed, kBlue, 0x00ff00, kRed};
  std::vector<std::filesystem::path> files;
  for (const int color : colors) {
    Bitmap bitmap(8, 8);
    std::ranges::fill(bitmap.pixels, Pixel{static_cast<std::uint8_t>(color >> 16),
                                           static_cast<std::uint8_t>(color >> 8 & 0xff),
                                           static_cast<std::uint8_t>(color & 0xff), 255});
    files.push_back(folder.Path() / fmt::format("patch{}.png", files.size()));
    Png::Save(bitmap, files.back());
  }
  Texture page(32, 8);
  for (int i = 0; i < 4; ++i) page.Paste({&files[i], 8 * i, 0, i == 3});
  AddSketch([&](Painter& painter) { painter.Quad(page, {{0, 0}, {32, 8}}, {{0, 0}, {1, 1}}); });
  Shoot();
  EXPECT_EQ(At(4.5f, 4.5f), kRed);
  EXPECT_EQ(At(12.5f, 4.5f), kBlue);
  EXPECT_EQ(At(20.5f, 4.5f), 0x00ff00);
  EXPECT_EQ(At(28.5f, 4.5f), 0x4c4c4c);
}

TEST_F(PainterTest, WritesToAPageShowAfterItsFirstUpload) {
  Texture page(16, 16);
  AddSketch([&](Painter& painter) { painter.Quad(page, {{0, 0}, {16, 16}}, {{0, 0}, {1, 1}}); });
  Shoot();
  page.Write(8, 12, 2, 2, std::vector<Pixel>(4, {255, 0, 0, 255}));
  page.Write(8, 6, 2, 2, std::vector<Pixel>(4, {0, 0, 255, 255}));
  Shoot();
  EXPECT_EQ(At(8.5f, 3.5f), kRed);
  EXPECT_EQ(At(8.5f, 9.5f), kBlue);
}

}  // namespace
}  // namespace ink
