/*
 * Draws small sketches and checks the pixels, draw calls and triangles that come of them. A test
 * registers a sketch with AddSketch, and each Shoot runs it again and replaces the frame that At
 * reads. Tests that compare two ways of drawing therefore change a captured variable or a setting,
 * shoot again and hold the result against a copy of the earlier frame. The disc and glow pictures
 * given to Painter are static state, so shots without them come before they are set or after they
 * are cleared. Two plain tests check a sprite's geometry without drawing.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "platform/render/Png.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpritePages.h"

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
    // The border is set on a copy, so the sprite that the library may hand out again keeps its
    // own.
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
  // Additive: 0x800000 + 0x004000. The next is half of the red under half of full blue. The last
  // shows that Luminous adds its whole colour but lets only half of the red beneath through.
  EXPECT_EQ(At(25, 50), 0x804000);
  EXPECT_EQ(At(75, 50), 0x400080);
  EXPECT_EQ(At(75, 90), 0x4000ff);
  EXPECT_EQ(Cost().drawCalls, 1u);
}

TEST_F(PainterTest, GradientsRunUpwardsOrFromLeftToRight) {
  AddSketch([](Painter& painter) {
    // The first colour is at the bottom, or at the left, and the second at the other end. The
    // points half a unit from an end must be nearly pure, and those in the middle an even mixture.
    painter.VerticalGradient({{-400, -300}, {-100, 300}}, Color::Rgb(kRed), Color::Rgb(kBlue));
    painter.HorizontalGradient({{100, -300}, {400, 300}}, Color::Rgb(kRed), Color::Rgb(kBlue));
  });
  Shoot();
  const struct {
    float x, y;
    int color;
  } cases[] = {
      {-250, -299.5f, 0xfe0001}, {-250, 299.5f, 0x0100fe}, {-250, 0, 0x800080},
      {100.5f, 0, 0xfe0001},     {399.5f, 0, 0x0100fe},    {250, 250, 0x800080},
  };
  for (const auto& [x, y, color] : cases) {
    const int got = At(x, y);
    // The channels are compared one by one, because a difference of one in red would be 65536 in
    // the packed number.
    for (const int shift : {16, 8, 0}) {
      EXPECT_NEAR((got >> shift) & 0xff, (color >> shift) & 0xff, 2) << x << ", " << y;
    }
  }
}

TEST_F(PainterTest, SlicesKeepTheirBordersAndFillsStopAtTheirAmount) {
  AddSketch([sprite = Framed()](Painter& painter) {
    // The picture is 40 units wide and is drawn 400 wide. Stretched as a whole, its frame would be
    // 100 wide and the point at 25 red; sliced, the frame stays 10 wide, so that point is blue.
    painter.DrawSliced(sprite, {{0, 0}, {400, 100}});
    // A quarter of 400 filled from the right begins at 300, between the points at 295 and 305. The
    // blue at 305 also shows that the fill cuts the sliced picture rather than squeezing it.
    painter.DrawBar(sprite, {{0, 200}, {400, 300}}, FillOrigin::Right, 0.25f);
    // The sweep starts straight up and goes 135 degrees clockwise about the centre (-300, 100), so
    // it ends at -45 degrees. The point (-210, 30) lies at about -38 and is painted, (-230, 10) at
    // about -52 and is not, and (-310, 150) lies just before the start.
    painter.DrawRadial(sprite, {{-400, 0}, {-200, 200}}, 90, -135);
    // The shift of half a tile puts a seam between two tiles at x = 20, where their red frames
    // meet, and the middle of a tile at x = 0. The first and last tiles are cut at the edges of
    // the area, so 3 and 197 are both blue.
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
    // Mirroring reverses the order in which the corners run round the shape. A triangulation that
    // relied on one direction would fill the notch or lose the walls for one of the two.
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
    // Scaled by 50, the line is 40 wide about x = 0.5, so its right edge falls on 20.5, the centre
    // of a pixel.
    painter.Line({0.01f, -2}, {0.01f, 2}, 0.8f, Color::White());
  });
  Shoot();
  EXPECT_EQ(At(19.5f, 0), kWhite);
  // Half covered, the pixel's red lies midway between the empty frame's 18 and 255, which is
  // 136.5. Smoothing measured in the sketch's own units would spread over 50 pixels instead.
  EXPECT_NEAR(At(20.5f, 0) >> 16, 137, 12);
  EXPECT_EQ(At(21.5f, 0), kEmpty);
}

TEST_F(PainterTest, QuadsDrawCirclesOpaqueLimbsAndGlowsAsTheFansDoForFewerTriangles) {
  const Color paint = Color::Rgb(0xf0c080);
  AddSketch([&](Painter& painter) {
    painter.Circle({-60, 0}, 18, paint);
    painter.Glow({120, 0}, 40, Color::Rgb(0x40c0ff));
    // Squeezing what follows turns circles into ellipses and gives the limbs' ends a different
    // width in each direction, so the quads must follow the whole transform and not just its size.
    painter.Scale({1, 0.5f});
    painter.Circle({-60, -100}, 12, paint);
    painter.Capsule({0, -60}, 12, {50, 60}, 7, paint);
    // Were its ends discs, a see-through limb would be darker where they overlap its middle.
    painter.Capsule({-100, 120}, 9, {100, 120}, 9, paint.Faded(0.5f));
  });
  Shoot();
  // The next Shoot overwrites the frame, so both the picture and the triangle count are kept
  // before the quads are switched on.
  const Bitmap fans = frame;
  const size_t fanTriangles = Cost().triangles;
  Painter::UseDisc(&Sprites::Get("fx/round"), 28.0f / 32);
  Painter::UseGlow(&Sprites::Get("fx/falloff"));
  Shoot();
  EXPECT_LT(Cost().triangles * 2, fanTriangles);
  int worst = 0, differing = 0;
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const Pixel a = frame.pixels[i], b = fans.pixels[i];
    const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    worst = std::max(worst, difference);
    differing += difference > 40;
  }
  // Only the smoothing of edges, and the steps of the glow's fan, differ, by less than a quarter of the
  // colour, and seldom by more than a sixth.
  EXPECT_LE(worst, 64);
  EXPECT_LT(differing, 60);
}

TEST_F(PainterTest, ALargeCircleIsOneQuadAndALargeSoftEllipseKeepsItsSoftEdge) {
  // Canvas points map to pixels with an offset as well as a scale, so the scale is the difference
  // between two mapped points.
  const float pixelsPerUnit = Screen::CanvasToPixel({1, 0}).x - Screen::CanvasToPixel({0, 0}).x;
  // A head of 50 pixels, and a shadow as wide.
  const float radius = 50 / pixelsPerUnit;
  AddSketch([&](Painter& painter) {
    painter.Circle({-100, 0}, radius, Color::White());
    painter.SoftEllipse({100, 0}, Vec2(radius), Color::White());
  });
  Painter::UseDisc(&Sprites::Get("fx/round"), 28.0f / 32);
  Shoot();
  // Two triangles for the circle and two for the ellipse.
  EXPECT_EQ(Cost().triangles, 4u);
  const float pixel = 1 / pixelsPerUnit;
  const auto red = [&](float x) { return At(x, 0) >> 16; };
  // The circle's edge fades over the pixel nearest it, as a fan's does.
  EXPECT_EQ(red(-100 + radius - 1.5f * pixel), 255);
  EXPECT_EQ(At(-100 + radius + 1.5f * pixel, 0), kEmpty);
  EXPECT_EQ(At(-100, radius - 1.5f * pixel), kWhite);
  // The shadow's is drawn from a copy half as sharp, magnified, and fades over two pixels or more: a sharp
  // copy would leave it nearly white a pixel inside and bare at the edge.
  EXPECT_LT(red(100 + radius - pixel), 230);
  // The empty frame's red is 0x12, so the rim must still be plainly lighter than nothing.
  EXPECT_GT(red(100 + radius), 0x12 + 20);
}

TEST_F(PainterTest, AnOpaqueLineEndsInDiscsAsRoundAsItsFannedEndsForFewerTriangles) {
  AddSketch([](Painter& painter) {
    // Half the width is 10, so the ends are painted up to 110 and no farther.
    painter.Polyline(std::array<Vec2, 3>{{{-100, 0}, {0, 30}, {100, 0}}}, 20, Color::White());
    // One that lets anything through keeps its fanned ends, which cover nothing twice.
    painter.Polyline(std::array<Vec2, 2>{{{-100, -100}, {100, -100}}}, 20, Color::Rgb(kWhite, 0.5f));
  });
  // The points lie just inside and just outside the outline. Around the end at (100, 0), (104, 7)
  // is 8.1 away and painted, while (108, 8) is 11.3 away and is not, although a square end would
  // come close to it. The two at x = 0 do the same for the top of the joint.
  const auto check = [&] {
    const struct {
      float x, y;
      bool isPainted;
    } cases[] = {{108.5f, 0, true},  {111.5f, 0, false},  {104, 7, true},   {108, 8, false},
                 {-108.5f, 0, true}, {-111.5f, 0, false}, {0, 38.5f, true}, {0, 41.5f, false}};
    for (const auto& [x, y, isPainted] : cases) EXPECT_EQ(At(x, y) == kWhite, isPainted) << x << ", " << y;
    EXPECT_NE(At(108.5f, -100), kEmpty);
    EXPECT_EQ(At(111.5f, -100), kEmpty);
  };
  Shoot();
  check();
  // The saving expected below comes to 2 * 22 + 3 * 4 + 8 * 4 = 88 triangles, so a change to how
  // finely an end is fanned changes that sum too.
  const size_t fanTriangles = Cost().triangles;
  Painter::UseDisc(&Sprites::Get("fx/round"), 28.0f / 32);
  Shoot();
  check();
  // Each of the two ends of the opaque line is two triangles in place of a fan of 24, each of the three
  // segments of the two lines one quad in place of three, and so is each of the four between the
  // cross-sections of an end of the see-through one.
  EXPECT_EQ(Cost().triangles + 2 * (24 - 2) + 3 * (6 - 2) + 2 * 4 * (6 - 2), fanTriangles);
}

TEST_F(PainterTest, AThinBandIsAQuadASegmentAndLooksAsItsCrossSectionsDo) {
  AddSketch([sprite = Framed()](Painter& painter) {
    // An opaque picture that the page packs as near its white corner as it may.
    painter.DrawSprite(sprite, {{-300, -200}, {-200, -100}});
    // From here one unit is one pixel, so the widths below are in pixels whatever the size of the
    // screen.
    painter.Scale(Vec2(1 / painter.PixelsPerUnit()));
    std::array<Vec2, 40> round;
    // Forty points 9 degrees apart go once round, and the last does not repeat the first: the
    // closing flag of Polyline joins them.
    for (size_t i = 0; i < round.size(); ++i) round[i] = Direction(9.0f * static_cast<float>(i)) * 50.0f;
    // The sharp corners of this shape try the joints, where the sides of two segments meet far
    // from the line itself.
    const std::array<Vec2, 5> spikes{{{0, 0}, {60, 0}, {10, 20}, {60, 40}, {0, 40}}};
    for (const auto& [x, width] : {std::pair{-240.0f, 0.6f}, {-120.0f, 1.7f}, {0.0f, 3.4f}}) {
      // The scope gives back the transform at the end of each turn. Without it the moves and the
      // squeeze would pile up from one width to the next.
      const Painter::Scope scope(painter);
      painter.Translate({x, 60});
      painter.Polyline(round, width, Color::White(), true);
      painter.Polyline(spikes, width, Color::Rgb(kRed), true);
      // Squeezed, and see-through.
      painter.Translate({0, -150});
      painter.Scale({1, 0.6f});
      painter.Polyline(round, width, Color::Rgb(kWhite, 0.5f), true);
    }
  });
  Shoot();
  const Bitmap sections = frame;
  const size_t sectionTriangles = Cost().triangles;
  Painter::UseDisc(&Sprites::Get("fx/round"), 28.0f / 32);
  Shoot();
  EXPECT_LT(Cost().triangles * 2, sectionTriangles);
  // The bands take their white from the same page as the sprite, so turning them into quads must
  // not split the batch.
  EXPECT_EQ(Cost().drawCalls, 1u);
  int worst = 0;
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const Pixel a = frame.pixels[i], b = sections.pixels[i];
    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  // A squeezed band's sides fade over a pixel along its normals, which its segments share in either case but
  // interpolate a little differently; the rest differs only by the rounding of the page's sampling.
  EXPECT_LE(worst, 8);
}

TEST_F(PainterTest, WideAndSoftBandsAreAQuadASegmentAndLookAsTheirCrossSectionsDo) {
  const Color paint = Color::Rgb(0xf0c080);
  const std::array<Vec2, 4> zigzag{{{-150, 0}, {-50, 40}, {50, -10}, {150, 30}}};
  const struct Case {
    const char* what;
    std::function<void(Painter&)> draw;
    /// Where opaque ends are discs with or without the quads, whose edges differ a little from fans.
    std::vector<Vec2> discs;
  } cases[] = {
      {"wide lines, opaque with disc ends and see-through with fanned ones",
       [&](Painter& painter) {
         for (const auto& [y, width] : {std::pair{-120.0f, 7.0f}, {-40.0f, 15.0f}, {60.0f, 30.0f}}) {
           const Painter::Scope scope(painter);
           painter.Translate({0, y});
           painter.Polyline(zigzag, width, paint);
           painter.Translate({0, 40});
           painter.Polyline(zigzag, width, paint.Faded(0.5f));
         }
       },
       {zigzag[0] + Vec2(0, -120), zigzag[3] + Vec2(0, -120), zigzag[0] + Vec2(0, -40),
        zigzag[3] + Vec2(0, -40), zigzag[0] + Vec2(0, 60), zigzag[3] + Vec2(0, 60)}},
      {"soft ribbons that taper, with and without round ends",
       [&](Painter& painter) {
         std::array<RibbonPoint, 24> ribbon;
         for (const auto& [y, softness, widest] :
              {std::tuple{-120.0f, 1.0f, 60.0f}, {-30.0f, 0.4f, 30.0f}, {60.0f, 0.25f, 20.0f}}) {
           for (size_t i = 0; i < ribbon.size(); ++i) {
             const float t = static_cast<float>(i) / (ribbon.size() - 1);
             // Evenly at first, and then fast to a point.
             const float width = widest * (t < 0.75f ? 1 - t / 3 : 3 * (1 - t));
             ribbon[i] = {{-150 + 300 * t, y + 30 * std::sin(5 * t)}, width, paint.Faded(1 - t / 2)};
           }
           painter.Ribbon(ribbon, softness, true);
           // The same ribbon is drawn again 40 higher, this time without round ends.
           for (RibbonPoint& point : ribbon) point.position.y += 40;
           painter.Ribbon(ribbon, softness, false);
         }
       },
       {}},
      {"thin see-through ribbons and lines with round ends",
       [&](Painter& painter) {
         painter.Scale(Vec2(1 / painter.PixelsPerUnit()));
         for (const auto& [x, width] :
              {std::pair{-200.0f, 0.6f}, {-100.0f, 1.5f}, {0.0f, 2.5f}, {100.0f, 4.0f}}) {
           std::array<RibbonPoint, 3> ribbon{RibbonPoint{{x, -50}, width, paint.Faded(0.7f)},
                                             RibbonPoint{{x + 20, 0}, width, paint.Faded(0.7f)},
                                             RibbonPoint{{x + 37, 40}, width, paint.Faded(0.7f)}};
           painter.Ribbon(ribbon, 0, true);
           for (RibbonPoint& point : ribbon) point.position.y += 100;
           const std::array<Vec2, 3> line{ribbon[0].position, ribbon[1].position, ribbon[2].position};
           painter.Polyline(line, width, paint.Faded(0.7f));
         }
       },
       {}},
      {"rings, soft or hard, and arcs",
       [&](Painter& painter) {
         painter.Ring({-100, -60}, 50, 12, paint);
         painter.Ring({60, -60}, 50, 40, paint, 0.5f);
         painter.Arc({-100, 90}, 50, 20, 30, 250, paint);
         painter.Scale({1, 0.6f});
         painter.Ring({60, 150}, 40, 8, paint.Faded(0.5f));
       },
       {}},
      {"opaque limbs",
       [&](Painter& painter) {
         painter.Capsule({-150, -100}, 6, {-60, 100}, 3, paint);
         painter.Capsule({-30, -100}, 15, {40, 60}, 10, paint);
         painter.Capsule({80, -100}, 7, {200, -20}, 7, paint);
       },
       {{-150, -100}, {-60, 100}, {-30, -100}, {40, 60}, {80, -100}, {200, -20}}},
  };
  const Case* drawn = nullptr;
  // The sketch is registered once and looks up the case when it runs, so pointing drawn elsewhere
  // changes what the next Shoot shows. The pointer must be set before the first shot.
  AddSketch([&](Painter& painter) { drawn->draw(painter); });
  for (const Case& each : cases) {
    drawn = &each;
    // The disc is still set from the case before, so it is cleared to get the cross-sections
    // again.
    Painter::UseDisc(nullptr, 1);
    Shoot();
    const Bitmap sections = frame;
    const size_t sectionTriangles = Cost().triangles;
    Painter::UseDisc(&Sprites::Get("fx/round"), 28.0f / 32);
    Shoot();
    // The quads must take less than two thirds of the triangles. The bound is looser than in the
    // thin case because fanned ends and joints remain.
    EXPECT_LT(Cost().triangles * 3, sectionTriangles * 2) << each.what;
    const float pixelsPerUnit = Screen::CanvasToPixel({1, 0}).x - Screen::CanvasToPixel({0, 0}).x;
    const auto isNearDisc = [&](int x, int y) {
      return std::ranges::any_of(each.discs, [&](Vec2 disc) {
        // Distances are taken in pixels from the centre of the pixel, hence the half. The 20 units
        // are more than the widest opaque end here, whose radius is 15.
        return glm::distance(Screen::CanvasToPixel(disc), Vec2(x, y) + 0.5f) < 20 * pixelsPerUnit;
      });
    };
    int worst = 0, differing = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const Pixel a = frame.At(x, y), b = sections.At(x, y);
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (isNearDisc(x, y)) continue;
        worst = std::max(worst, difference);
        // This counts the pixels that are off by more than 8 of 255. A few may be, up to the limit
        // on the worst one, but a whole side that was off would go past 20 pixels.
        differing += difference > 8;
      }
    }
    // The quads' sides fade as the cross-sections' do, but for the rounding of the page's sampling.
    EXPECT_LE(worst, 16) << each.what;
    EXPECT_LT(differing, 20) << each.what;
  }
}

TEST_F(PainterTest, LargePlainAreasAreDrawnApartFromTheTextureAndLookTheSame) {
  struct Case {
    const char* what;
    Rect rect;
    float opacity;
    int color;  ///< Over the middle of the first sprite.
    size_t drawCalls;
  };
  // An opaque area leaves out what it hides, here the first sprite, and starts a batch of its own.
  const Case cases[] = {
      {"small", {{280, -20}, {320, 20}}, 0.5f, 0x80007f, 1},
      {"large", {{0, -360}, {640, 360}}, 0.5f, 0x80007f, 3},
      {"large and opaque", {{0, -360}, {640, 360}}, 1, kRed, 2},
  };
  const Case* drawn = nullptr;
  // The sprite is built once and kept in the sketch, while the choice of case is read through the
  // reference on each shot.
  AddSketch([&, sprite = Framed()](Painter& painter) {
    painter.DrawSprite(sprite, {{280, -20}, {320, 20}});
    painter.FillRect(drawn->rect, Color::Rgb(kRed, drawn->opacity));
    painter.DrawSprite(sprite, {{480, -20}, {520, 20}});
  });
  for (const Case& each : cases) {
    drawn = &each;
    Shoot();
    // Half of red over blue is 0x80007f. The sprite drawn afterwards must be untouched in both its
    // middle and its frame, which shows that the order survives the split into batches.
    EXPECT_EQ(At(300, 0), each.color) << each.what;
    EXPECT_EQ(At(500, 0), kBlue) << each.what;
    EXPECT_EQ(At(515, 0), kRed) << each.what;
    // A large see-through area stands between the two sprites as a draw of its own, which makes
    // three. When it is opaque the first sprite is dropped, leaving two.
    EXPECT_EQ(Cost().drawCalls, each.drawCalls) << each.what;
  }
}

TEST_F(PainterTest, BandsOutOfViewCostNoTriangles) {
  struct Case {
    const char* what;
    float x;
    float width;
    bool isSeen;
  };
  // The view reaches to 640 either side of the middle.
  const Case cases[] = {
      {"in view", 600, 4, true},
      {"beyond the edge", 700, 4, false},
      {"beyond it but wide enough to reach in", 700, 130, true},
  };
  const Case* drawn = nullptr;
  AddSketch([&](Painter& painter) {
    // The line is on the right and the ribbon on the left, so each edge of the view is tried by a
    // different kind of band.
    const std::array line{Vec2(drawn->x, -100), Vec2(drawn->x, 100)};
    painter.Polyline(line, drawn->width, Color::White());
    const std::array ribbon{RibbonPoint{{-drawn->x, -100}, drawn->width},
                            RibbonPoint{{-drawn->x, 100}, drawn->width}};
    painter.Ribbon(ribbon);
  });
  for (const Case& each : cases) {
    drawn = &each;
    // Cost is asked before the shot and already answers for the case just chosen. The widest band
    // starts at 700 - 65 = 635, inside the view, whereas the narrow one starts at 698.
    EXPECT_EQ(Cost().triangles > 0, each.isSeen) << each.what;
    if (!each.isSeen) continue;
    Shoot();
    // A band whose middle is out of view is looked for in the last column of pixels, half a unit
    // inside the edge.
    const float seen = std::min(each.x, 639.5f);
    EXPECT_EQ(At(seen, 0), kWhite) << each.what;
    EXPECT_EQ(At(-seen, 0), kWhite) << each.what;
  }
}

TEST_F(PainterTest, GreyingReachesTheTexture) {
  AddSketch([sprite = Framed()](Painter& painter) {
    painter.SetGreyed(true);
    painter.DrawSprite(sprite);
  });
  Shoot();
  // The sprite is centred on the origin, so -15 is in its red frame. Red weighs 0.299 in the grey,
  // and 0.299 * 255 is 76, or 0x4c.
  EXPECT_EQ(At(-15, 0), 0x4c4c4c);
}

/// A sprite of one design unit a pixel, saved with its transparency, which a screenshot does not keep.
Sprite SpriteOf(const std::filesystem::path& file, Bitmap& bitmap) {
  // The surface borrows the bitmap's pixels and neither copies nor frees them, so the bitmap has
  // to outlive it. The deleter releases the surface alone.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                         bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
  return *Sprites::FromFile(file);
}

/// A staircase of opaque green on a 64 pixel square grid of 4 by 4 cells, and the runs of its cells. Each run
/// keeps clear of its edges by more than filtering reaches, as the baked cells do.
Sprite Staircase(const std::filesystem::path& folder) {
  constexpr int kSide = 64, kCell = 16, kInset = 3;
  // Each run is a row, its first cell and the cell after its last. The last row has two runs with
  // an empty cell between them, so a row need not be in one piece.
  const std::array<std::array<int, 3>, 5> runs{{{0, 2, 4}, {1, 1, 4}, {2, 0, 4}, {3, 0, 2}, {3, 3, 4}}};
  Bitmap bitmap(kSide, kSide);
  for (const auto& [row, first, end] : runs) {
    // The first run, cells 2 and 3 of row 0, becomes the pixels from 35 to 60 across and 3 to 12
    // down.
    for (int y = row * kCell + kInset; y < (row + 1) * kCell - kInset; ++y) {
      for (int x = first * kCell + kInset; x < end * kCell - kInset; ++x) bitmap.At(x, y) = {0, 200, 0, 255};
    }
  }
  Sprite sprite = SpriteOf(folder / "staircase.png", bitmap);
  EXPECT_TRUE(SetCells(sprite.images.front(), 4, 4, runs));
  return sprite;
}

/// The difference in red or green at the worst pixel. The texture is sampled at points that may round
/// differently, but a crack or a lost corner would show the background.
int WorstDifference(const Bitmap& frame, const Bitmap& expected) {
  int worst = 0;
  // The two frames must be of the same size, since one index runs through both. Blue is not looked
  // at, as the sketches compared differ in the other two.
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    worst = std::max({worst, std::abs(frame.pixels[i].g - expected.pixels[i].g),
                      std::abs(frame.pixels[i].r - expected.pixels[i].r)});
  }
  return worst;
}

TEST_F(PainterTest, EmptyCellsAreLeftOutWithoutASeam) {
  const Sprite cut = Staircase(folder.Path());
  Sprite whole = cut;
  // Without cell triangles the sprite is drawn as one rectangle, which gives the picture to
  // compare with.
  whole.images.front().cellTriangles.clear();
  // Turned and side by side, as a strip of scenery is drawn, so that any crack between triangles would show.
  const Sprite* shown = &whole;
  AddSketch([&shown](Painter& painter) {
    painter.Rotate(17);
    // Four sprites stand edge to edge at -150, -75, 0 and 75. As plain rectangles they need 8
    // triangles, under the 16 allowed; cut into cells they need more than that but must look the
    // same.
    for (float x = -150; x < 150; x += 75) painter.DrawSprite(*shown, {{x, -60}, {x + 75, 15}});
  });
  Shoot();
  const Bitmap expected = frame;
  EXPECT_LT(Cost().triangles, 16u);
  shown = &cut;
  Shoot();
  EXPECT_GT(Cost().triangles, 16u);
  EXPECT_LE(WorstDifference(frame, expected), 2);
}

TEST_F(PainterTest, AnOutlinedSpriteDrawsOnlyWhatLiesInsideItsOutline) {
  // A green disc, and a red dot in each corner, which the octagon around the disc leaves out.
  constexpr int kSide = 64;
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(kSide / 2);
      // The smaller of the two offsets exceeds 28 only where both do, which picks a square of 4 by
      // 4 pixels in each corner.
      const float corner = std::min(std::abs(offset.x), std::abs(offset.y));
      if (glm::length(offset) < 24) bitmap.At(x, y) = {0, 200, 0, 255};
      if (corner > 28) bitmap.At(x, y) = {255, 0, 0, 255};
    }
  }
  Sprite outlined = SpriteOf(folder.Path() / "disc.png", bitmap);
  const Sprite whole = outlined;
  // The octagon cuts off 0.3 * 64 = 19.2 pixels along each side at a corner. That takes the red
  // squares away, and the cut still passes about 31.7 from the centre, clear of the disc's radius
  // of 24.
  constexpr float kNear = 0.3f, kFar = 0.7f;
  const std::array octagon{Vec2(kNear, 0), Vec2(kFar, 0),  Vec2(1, kNear), Vec2(1, kFar),
                           Vec2(kFar, 1),  Vec2(kNear, 1), Vec2(0, kFar),  Vec2(0, kNear)};
  ASSERT_TRUE(SetOutline(outlined.images.front(), octagon));

  const Sprite* shown = &whole;
  AddSketch([&shown](Painter& painter) {
    painter.Rotate(17);
    painter.DrawSprite(*shown, {{-100, -100}, {100, 100}});
  });
  Shoot();
  Bitmap expected = frame;
  shown = &outlined;
  Shoot();
  // The frames must differ first, or the outline would have had no effect and the comparison after
  // it would prove nothing.
  EXPECT_NE(WorstDifference(frame, expected), 0);
  // Without the red corners the two are the same.
  for (Pixel& pixel : expected.pixels) {
    // The pixel's address less that of the first is its index, which finds the same place in the
    // outlined frame. Where red exceeds green, a corner square showed through.
    if (pixel.r > pixel.g) pixel = frame.pixels[&pixel - expected.pixels.data()];
  }
  EXPECT_LE(WorstDifference(frame, expected), 2);
  // Two empty frames would agree as well, so the disc has to be there. Drawn 200 wide, it has a
  // radius of 75 and covers about 17,700 square units.
  EXPECT_GT(std::ranges::count_if(frame.pixels, [](const Pixel& pixel) { return pixel.g > 150; }), 10000);

  // An outline needs at least three corners, and each must lie within the picture, from 0 to 1.
  for (const auto& bad : {std::vector<Vec2>{{0, 0}, {1, 0}}, std::vector<Vec2>{{0, 0}, {1.5f, 0}, {1, 1}}}) {
    EXPECT_FALSE(SetOutline(outlined.images.front(), bad));
  }
}

TEST(SpriteOpaqueBand, EveryCopyMustShowItLessTheRowThatFilteringBlendsAtEachEnd) {
  // Builds a copy with that many rows of picture and a margin of two rows above and below, which
  // the band must not count.
  const auto copy = [](int height, int opaqueRows, float coveredTop = 1) {
    SpriteImage image;
    image.height = height + 4;
    image.margin = 2;
    image.covered = {{0, 0}, {1, coveredTop}};
    image.opaqueRows = opaqueRows;
    return image;
  };
  // With forty opaque rows of a hundred, one row goes at each end: 1 / 100 to 39 / 100. A copy
  // that covers the lower half of the sprite halves both. Of two copies the band is what both can
  // show, and 15 rows of 50 give the narrower one, 1 / 50 to 14 / 50.
  const struct {
    const char* what;
    std::vector<SpriteImage> images;
    Vec2 band;
  } cases[] = {
      {"no copies", {}, {0, 0}},
      {"a clear foot", {copy(100, 0)}, {0, 0}},
      {"one opaque row", {copy(100, 1)}, {0, 0}},
      {"a foot of forty rows", {copy(100, 40)}, {0.01f, 0.39f}},
      {"a copy trimmed at the top", {copy(100, 40, 0.5f)}, {0.005f, 0.195f}},
      {"the smaller copy of two", {copy(100, 40), copy(50, 15)}, {0.02f, 0.28f}},
      {"one copy without a foot", {copy(100, 40), copy(50, 0)}, {0, 0}},
  };
  for (const auto& [what, images, band] : cases) {
    Sprite sprite;
    sprite.images = images;
    const Vec2 got = sprite.OpaqueBand();
    // An empty band may be given by any pair whose start is not below its end, so its exact
    // numbers are not checked.
    if (band.x < band.y) {
      EXPECT_NEAR(got.x, band.x, 1e-5f) << what;
      EXPECT_NEAR(got.y, band.y, 1e-5f) << what;
    } else {
      EXPECT_GE(got.x, got.y) << what;
    }
  }
}

TEST(SpriteCells, TrianglesCoverTheRunsAndMeetOnlyAtCorners) {
  SpriteImage image;
  // On 6 columns and 3 rows the runs take 4, 2, 3 and 2 cells. They start and end at different
  // columns from row to row, so corners of one row fall in the middle of another's edges.
  const std::array<std::array<int, 3>, 4> runs{{{0, 1, 5}, {1, 0, 2}, {1, 3, 6}, {2, 2, 4}}};
  ASSERT_TRUE(SetCells(image, 6, 3, runs));
  const auto& corners = image.cellCorners;
  const auto& triangles = image.cellTriangles;
  float area = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 a = corners[triangles[i]], b = corners[triangles[i + 1]], c = corners[triangles[i + 2]];
    // Half the cross product of two sides is a triangle's area. Summed over the triangles it must
    // equal 11 of the 18 cells; overlaps would add to it and gaps take away.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    // No corner may lie inside an edge that it is not an end of: that would leave a crack.
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
      for (const Vec2 corner : corners) {
        const bool onLine =
            std::abs((to.x - from.x) * (corner.y - from.y) - (to.y - from.y) * (corner.x - from.x)) < 1e-6f;
        // This is how far along the edge the corner lies, 0 at one end and 1 at the other. The
        // edge's own ends are let through by the small tolerance.
        const float along = glm::dot(corner - from, to - from) / glm::dot(to - from, to - from);
        EXPECT_FALSE(onLine && along > 1e-4f && along < 1 - 1e-4f) << corner.x << " " << corner.y;
      }
    }
  }
  EXPECT_NEAR(area, (4 + 2 + 3 + 2) / 18.0f, 1e-5f);

  // A row past the last, a run with no cells and a run that ends beyond the sixth column are each
  // refused.
  for (const std::array<int, 3> bad : {std::array{3, 0, 1}, std::array{0, 2, 2}, std::array{0, 4, 7}}) {
    EXPECT_FALSE(SetCells(image, 6, 3, std::array<std::array<int, 3>, 1>{bad}));
  }
}

TEST_F(PainterTest, AnOpaqueRectangleLeavesOutWhatItHidesAndNothingElse) {
  constexpr int kGreen = 0x00ff00;
  AddSketch([](Painter& painter) {
    painter.FillRect({{-640, -360}, {640, 360}}, Color::Rgb(kBlue));
    painter.Circle({0, 0}, 200, Color::Rgb(kRed));
    // This rectangle hides the middle of the disc and of the background but not their outer parts,
    // so those must be cut around it rather than dropped.
    painter.FillRect({{-250, -150}, {250, 150}}, Color::White());
    painter.Circle({0, 0}, 40, Color::Rgb(kGreen));
  });
  Shoot();
  // Pairs of points half a unit to several units either side of an edge show where the hiding
  // stops: (0, 149.5) is white and (0, 150.5) still the red disc. The green disc, drawn later, has
  // to stay on top.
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

TEST_F(PainterTest, TheOpaqueMiddleOfANineSliceHidesWhatLiesBehindItAndNothingElse) {
  // A translucent border around an opaque middle, over a disc that shows through the border.
  Bitmap bitmap(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool middle = x >= 8 && x < 32 && y >= 8 && y < 32;
      bitmap.At(x, y) = middle ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 128};
    }
  }
  Sprite panel = SpriteOf(folder.Path() / "panel.png", bitmap);
  // The border is 12 although the opaque part begins at 8, so the middle slice is opaque
  // throughout, even where filtering reaches past its edge.
  panel.border = {12, 12, 12, 12};
  float opacity = 1;
  AddSketch([&](Painter& painter) {
    painter.Circle({0, 0}, 360, Color::Rgb(0x00ff00));
    painter.DrawSliced(panel, {{-500, -300}, {500, 300}}, Color::White().Faded(opacity), 4);
  });
  for (const float each : {1.0f, 0.5f}) {
    opacity = each;
    // The sketch holds the sprite by reference, so changing the flag changes the next shot. The
    // picture without the hint is the measure for the one with it.
    panel.images.front().isSolidMiddle = false;
    Shoot();
    const Bitmap expected = frame;
    const size_t calls = Cost().drawCalls;
    panel.images.front().isSolidMiddle = true;
    Shoot();
    EXPECT_LE(WorstDifference(frame, expected), 1) << each;
    // The flag says that the image's middle is solid, but a sprite drawn at half opacity still
    // lets things through. The extra draw may appear at full opacity alone.
    EXPECT_EQ(Cost().drawCalls > calls, each == 1) << each;
  }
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
    // The disc sits in the upper right corner, where a turned rectangle of the view's size falls
    // short.
    painter.Circle({600, 320}, 60, Color::Rgb(kRed));
    painter.SetBlend(drawn->blend);
    painter.Rotate(drawn->degrees);
    painter.FillRect({{-640, -360}, {640, 360}}, Color::Rgb(kGrey, drawn->opacity));
  });
  for (const Case& each : cases) {
    drawn = &each;
    Shoot();
    // Turned by 10 degrees, the rectangle misses this point, which lies about 681 along its width
    // where it ends at 640. The disc must then still be there.
    EXPECT_EQ(At(630, 350) == kGrey, each.hides) << each.what;
    // Two triangles are the rectangle alone: the disc has been left out entirely.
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
  // Paste takes the path by pointer, so the vector is filled before the first call; growing it
  // afterwards would move the paths. The fourth picture is the first's red, pasted grey.
  for (int i = 0; i < 4; ++i) page.Paste({&files[i], 8 * i, 0, i == 3});
  AddSketch([&](Painter& painter) { painter.Quad(page, {{0, 0}, {32, 8}}, {{0, 0}, {1, 1}}); });
  Shoot();
  EXPECT_EQ(At(4.5f, 4.5f), kRed);
  EXPECT_EQ(At(12.5f, 4.5f), kBlue);
  EXPECT_EQ(At(20.5f, 4.5f), 0x00ff00);
  // The patches are 8 units wide, so the fourth has its middle at 28. Red greyed is 0x4c, as for a
  // sprite.
  EXPECT_EQ(At(28.5f, 4.5f), 0x4c4c4c);
}

TEST_F(PainterTest, APictureThatACoverHidesReachesTheDeviceInTheFrameThatPlacedIt) {
  const Sprite sprite = Framed();
  // Covered, the sprite costs nothing to draw and could be skipped altogether, but then its
  // picture would first be read in the frame that uncovers it.
  bool isCovered = true;
  AddSketch([&](Painter& painter) {
    painter.DrawSprite(sprite, {{0, 0}, {40, 40}});
    if (isCovered) painter.FillRect({{-640, -360}, {640, 360}}, Color::White());
  });
  Shoot();
  EXPECT_EQ(At(20, 20), kWhite);
  const SpritePlace& place = sprite.images.front().plain;
  ASSERT_TRUE(place.texture);
  // The picture must have a page and nothing left waiting to go to the device, although none of it
  // was seen.
  EXPECT_FALSE(place.texture->IsPending());
  // The frame that lifts the cover reads no file.
  std::filesystem::remove(folder.Path() / "framed.png");
  // With the file gone, a picture that had not been uploaded could not be shown, so the colours
  // below prove that it was.
  isCovered = false;
  Shoot();
  EXPECT_EQ(At(20, 20), kBlue);
  EXPECT_EQ(At(5, 20), kRed);
}

TEST_F(PainterTest, AChangeOfSceneFreesTheLargePicturesOfTheLastHeldOrNot) {
  Bitmap bitmap(640, 640);
  std::ranges::fill(bitmap.pixels, Pixel{255, 0, 0, 255});
  Png::Save(bitmap, folder.Path() / "large.png");
  const Sprite& sprite = *Sprites::FromFile(folder.Path() / "large.png");
  ASSERT_TRUE(SpritePages::IsLarge(sprite.images.front()));
  AddSketch([&](Painter& painter) { painter.DrawSprite(sprite, {{0, 0}, {64, 64}}); });
  Shoot();
  ASSERT_TRUE(sprite.images.front().plain.texture);
  // The test goes on using the sprite after this. The release takes its texture, not the sprite,
  // and the next drawing reads the file again.
  Sprites::ReleaseShared();
  EXPECT_FALSE(sprite.images.front().plain.texture);
  Shoot();
  EXPECT_EQ(At(32, 32), kRed);
}

TEST_F(PainterTest, APictureStoredInBandsIsDrawnWhole) {
  // Three bands of 8 rows, the last of them cut short, each of one colour.
  const int colors[] = {kRed, kBlue, 0x00ff00};
  constexpr int kRows = 8, kHeight = 2 * kRows + 5;
  std::vector<std::filesystem::path> bands;
  for (const int color : colors) {
    // The heights come out as 8, 8 and 21 - 16 = 5, since the number of bands made so far gives
    // the rows already used.
    Bitmap bitmap(16, std::min(kRows, kHeight - kRows * static_cast<int>(bands.size())));
    std::ranges::fill(bitmap.pixels, Pixel{static_cast<std::uint8_t>(color >> 16),
                                           static_cast<std::uint8_t>(color >> 8 & 0xff),
                                           static_cast<std::uint8_t>(color & 0xff), 255});
    bands.push_back(folder.Path() / fmt::format("band{}.png", bands.size()));
    Png::Save(bitmap, bands.back());
  }
  // The file loaded is just the first band, so the size, the height and the list of bands are
  // corrected to describe the whole picture before it is drawn.
  Sprite sprite = *Sprites::FromFile(bands.front());
  sprite.size.y = kHeight;
  SpriteImage& image = sprite.images.front();
  image.height = kHeight;
  image.bands = bands;
  image.bandRows = kRows;
  AddSketch([&](Painter& painter) { painter.DrawSprite(sprite, {{0, 0}, {16, kHeight}}); });
  Shoot();
  // From the top down, away from the seams, which filtering blends.
  EXPECT_EQ(At(8, kHeight - 1.5f), kRed);
  EXPECT_EQ(At(8, kHeight - 4.5f), kRed);
  EXPECT_EQ(At(8, kHeight - kRows - 2.5f), kBlue);
  EXPECT_EQ(At(8, 7.5f), kBlue);
  EXPECT_EQ(At(8, 2.5f), 0x00ff00);
  EXPECT_EQ(At(8, 0.5f), 0x00ff00);
}

// A draw may join an earlier batch of its page if it covers nothing drawn in between. Set apart,
// the third quad joins the first and the fourth the second, which makes two calls. In the
// overlapping case the third needs a call of its own, and the fourth, clear of it, still joins the
// second.
TEST_F(PainterTest, DrawsFromPagesInTurnJoinIntoOneCallEachUnlessOneWouldCoverAnother) {
  struct Case {
    const char* what;
    std::array<float, 4> lefts;  ///< Of quads from the red page and the blue one in turn.
    size_t drawCalls;
    std::array<int, 4> colors;  ///< In the middle of each quad.
  };
  const Case cases[] = {
      {"apart", {0, 50, 100, 150}, 2, {kRed, kBlue, kRed, kBlue}},
      // The third quad covers half the second, and must still be drawn after it.
      {"overlapping", {0, 100, 120, 300}, 3, {kRed, kRed, kRed, kBlue}},
  };
  Texture red(4, 4), blue(4, 4);
  // Only one quarter of each page is filled, and the quads take their colour from that quarter,
  // from 0.5 to 1 both ways.
  red.Write(2, 2, 2, 2, std::vector<Pixel>(4, {255, 0, 0, 255}));
  blue.Write(2, 2, 2, 2, std::vector<Pixel>(4, {0, 0, 255, 255}));
  const Case* drawn = nullptr;
  AddSketch([&](Painter& painter) {
    for (size_t i = 0; i < drawn->lefts.size(); ++i) {
      const float left = drawn->lefts[i];
      painter.Quad(i % 2 == 0 ? red : blue, {{left, 0}, {left + 40, 40}}, {{0.5f, 0.5f}, {1, 1}});
    }
  });
  for (const Case& each : cases) {
    drawn = &each;
    Shoot();
    for (size_t i = 0; i < each.lefts.size(); ++i) {
      // The point is 30.5 into each quad. For the second quad of the overlapping case that is
      // 130.5, which lies under the third from 120 to 160, so red is expected there.
      EXPECT_EQ(At(each.lefts[i] + 30.5f, 20.5f), each.colors[i]) << each.what << ", quad " << i;
    }
    EXPECT_EQ(Cost().drawCalls, each.drawCalls) << each.what;
  }
}

TEST_F(PainterTest, TheDeviceStartsOnWhatFillsMuchWhileTheManyTrianglesAfterItAreSetUp) {
  struct Case {
    const char* what;
    int layers;  ///< Half-clear white screens from a page, first.
    int specks;  ///< Small red squares after them, and as many blue ones.
    bool starts;
  };
  const Case cases[] = {
      {"layers, then many specks", 2, 1500, true},
      {"layers, then few specks", 2, 50, false},
      {"many specks alone", 0, 1500, false},
  };
  constexpr Rect kWhole{{-640, -360}, {640, 360}};
  constexpr int kColumns = 100;
  const auto speck = [](int i) {
    // Squares of 4 stand 12 apart in rows of 100, so none touches another and the gaps of 8 show
    // what is beneath. Speck 1500, for example, begins row 15, with its corner at (-600, -160).
    const Vec2 corner(-600 + 12 * (i % kColumns), -340 + 12 * (i / kColumns));
    return Rect{corner, corner + Vec2(4)};
  };
  Texture page(4, 4);
  page.Write(2, 2, 2, 2, std::vector<Pixel>(4, {255, 255, 255, 255}));
  const Case* drawn = nullptr;
  AddSketch([&](Painter& painter) {
    for (int i = 0; i < drawn->layers; ++i) {
      painter.Quad(page, kWhole, {{0.5f, 0.5f}, {1, 1}}, Color::White().WithAlpha(0.5f));
    }
    // The red specks come first and the blue ones after them, so the colours on both sides of the
    // change tell whether the order was kept.
    for (int i = 0; i < 2 * drawn->specks; ++i)
      painter.FillRect(speck(i), Color::Rgb(i < drawn->specks ? kRed : kBlue));
  });
  for (const Case& each : cases) {
    drawn = &each;
    // The list of draws is needed itself, not just the finished frame, so the sketch is painted
    // here by a renderer of its own. The renderer must stay alive while the list is read.
    SceneRenderer renderer;
    const DrawList& list = renderer.Paint();
    const size_t start = list.DrawsBeforeStart();
    // An early start is a cut strictly inside the list: something goes to the device first and
    // something is left for later. It takes both a large fill and many triangles after it.
    EXPECT_EQ(start > 0 && start < list.Draws().size(), each.starts) << each.what;
    // Cut where it may be, the frame keeps every triangle once and in its order.
    EXPECT_EQ(renderer.Stats().triangles, size_t(2 * each.layers + 4 * each.specks)) << each.what;
    Shoot();
    const int last = 2 * each.specks - 1;
    for (const auto& [at, color] :
         {std::pair{0, kRed}, {each.specks - 1, kRed}, {each.specks, kBlue}, {last, kBlue}}) {
      const Vec2 middle = speck(at).Center();
      EXPECT_EQ(At(middle.x, middle.y), color) << each.what << ", speck " << at;
    }
    // The point is in the gap beyond the last speck. Red there goes from 18 to 136.5 under one
    // white layer and to about 196, or 0xc4, under two.
    const Vec2 between = speck(last).max + Vec2(4);
    // The empty frame under two half-clear white layers.
    EXPECT_EQ(At(between.x, between.y), each.layers > 0 ? 0xc4c4c7 : kEmpty) << each.what;
  }
}

TEST_F(PainterTest, WritesToAPageShowAfterItsFirstUpload) {
  Texture page(16, 16);
  AddSketch([&](Painter& painter) { painter.Quad(page, {{0, 0}, {16, 16}}, {{0, 0}, {1, 1}}); });
  Shoot();
  // The page is already on the device, so these writes must be sent again. They touch two separate
  // places, the lower one first, and neither may be lost.
  page.Write(8, 12, 2, 2, std::vector<Pixel>(4, {255, 0, 0, 255}));
  page.Write(8, 6, 2, 2, std::vector<Pixel>(4, {0, 0, 255, 255}));
  Shoot();
  // Rows of a page count downwards and the canvas upwards: row 12 of 16 appears at 16 - 12.5 =
  // 3.5.
  EXPECT_EQ(At(8.5f, 3.5f), kRed);
  EXPECT_EQ(At(8.5f, 9.5f), kBlue);
}

TEST_F(PainterTest, TheShapesPreloadedAfterAReleaseShareTheFirstPageWithWhatIsPreloadedNext) {
  // A figure's limbs and head go with its sprites in every frame: on one page, they are one draw call.
  const Sprite& disc = Sprites::Get("fx/round");
  const Sprite& glow = Sprites::Get("fx/falloff");
  const Sprite& coin = Sprites::Get("icons/coin");
  // PreloadShapes takes no arguments and packs what was named here, so the disc and glow must be
  // set before it is called.
  Painter::UseDisc(&disc, 28.0f / 32);
  Painter::UseGlow(&glow);
  const Window shown("", Window::Kind::Offscreen);
  Sprites::ReleaseShared();
  Painter::PreloadShapes();
  Sprites::Preload(coin);
  const Texture* first = disc.images.front().plain.texture;
  ASSERT_TRUE(first);
  for (const Sprite* sprite : {&disc, &glow, &coin}) {
    // Each copy of each sprite is checked, since a single copy on another page would split the
    // batch whenever a figure is drawn at that size.
    for (const SpriteImage& image : sprite->images) EXPECT_EQ(image.plain.texture, first);
  }
}

TEST_F(PainterTest, APreloadedSpriteHasEveryCopyPackedAndShowsTheOneOfTheSizeItIsDrawnAt) {
  // 16 units square, in three copies of their own colour at 4, 2 and 1 pixels a unit.
  const std::array<Pixel, 3> colors{Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255}};
  const auto sprite = std::make_shared<Sprite>();
  sprite->size = Vec2(16);
  for (int copy = 0; copy < 3; ++copy) {
    // The sides are 64, 32 and 16 pixels for a sprite of 16 units, which gives 4, 2 and 1 pixels a
    // unit.
    const int side = 64 >> copy;
    Bitmap bitmap(side, side);
    std::ranges::fill(bitmap.pixels, colors[static_cast<size_t>(copy)]);
    const auto file = folder.Path() / fmt::format("copy{}.png", copy);
    Png::Save(bitmap, file);
    sprite->images.push_back({file, side, side, 0, {{0, 0}, {1, 1}}, static_cast<float>(side) / 16});
  }
  const Window shown("", Window::Kind::Offscreen);
  Sprites::Preload(*sprite);
  for (const SpriteImage& image : sprite->images) EXPECT_TRUE(image.plain.texture);

  float pixelsPerUnit = 0;
  AddSketch([&](Painter& painter) {
    // Dividing by the painter's own scale cancels the screen's, so the sprite is drawn at exactly
    // the wanted number of pixels a unit.
    painter.Transform(Affine::From(Vec2(0), 0, Vec2(pixelsPerUnit / painter.PixelsPerUnit())));
    painter.DrawSprite(*sprite);
  });
  for (const auto& [drawnAt, shown] :
       {std::pair(4.0f, 0xff0000), std::pair(2.0f, 0x00ff00), std::pair(1.0f, 0x0000ff)}) {
    SCOPED_TRACE(drawnAt);
    pixelsPerUnit = drawnAt;
    Shoot();
    // The colour tells which copy was chosen: at 2 pixels a unit it must be the green one of 32
    // pixels, neither the larger shrunk nor the smaller magnified.
    EXPECT_EQ(At(0, 0), shown);
  }
  Sprites::ReleaseShared();
  // The release reaches each copy, even of a sprite that this test made and still holds.
  for (const SpriteImage& image : sprite->images) EXPECT_FALSE(image.plain.texture);
}

}  // namespace
}  // namespace ink
