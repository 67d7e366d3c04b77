#include <fstream>
#include <optional>
#include <vector>

#include "platform/base/Global.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpritePages.h"
#include "platform/text/GlyphAtlas.h"

namespace ink {
namespace {

using SceneRendererTest = RenderFixture;

TEST_F(SceneRendererTest, SortsByLayerThenOrderThenTreeAndKeepsAGroupTogether) {
  Build(R"(<Node>
    <ShapeRenderer color="#000005" radius="10" sortingLayer="Effects" sortingOrder="-9"/>
    <SortingGroup sortingOrder="1">
      <ShapeRenderer color="#000003" radius="30" sortingLayer="UI"/>
      <ShapeRenderer color="#000004" radius="20" sortingLayer="BG"/>
      <SortingGroup sortingLayer="BG"><ShapeRenderer color="#000001" radius="50"/></SortingGroup>
    </SortingGroup>
    <ShapeRenderer color="#000002" radius="40"/>
    <ShapeRenderer radius="99" sortingLayer="UI" active="false"/>
    <ShapeRenderer radius="99" sortingLayer="UI" enabled="false"/>
  </Node>)");
  Shoot();
  for (int ring = 1; ring <= 5; ++ring) EXPECT_EQ(At(55 - 10.0f * ring, 0), ring);
}

TEST_F(SceneRendererTest, WhatANearlyOpaqueShadeCoversIsDrawnOnceUntilWhatLiesThereChanges) {
  struct Case {
    const char* what;
    float shade;
    bool keepsStill;
  };
  const Case cases[] = {{"nearly opaque", 0.94f, true}, {"see-through", 0.78f, false}};
  constexpr Rect kWhole{{-640, -360}, {640, 360}};
  for (const Case& each : cases) {
    int under = 0xff0000;
    Node& beneath = Node::Create("beneath");
    beneath.Add<Sketch>([&](Painter& painter) { painter.FillRect(kWhole, Color::Rgb(under)); });
    Node& shade = Node::Create("shade");
    shade.Add<Sketch>([&](Painter& painter) { painter.FillRect(kWhole, Color::Rgb(0, each.shade)); });
    const auto seen = [&] {
      Shoot();
      return At(0, 0);
    };
    // A new shade's picture is taken once it is seen to hold.
    Shoot();
    const int red = seen(), blue = red >> 16;
    EXPECT_EQ(red & 0xffff, 0) << each.what;

    under = 0x0000ff;
    EXPECT_EQ(seen(), each.keepsStill ? red : blue) << each.what;
    // Another drawable beneath the shade: the picture is taken again.
    Node& more = Node::Create("more");
    more.Add<Sketch>([](Painter&) {});
    more.SetSiblingIndex(0);
    EXPECT_EQ(seen(), blue) << each.what;
    // A shade put away takes its picture with it.
    under = 0xff0000;
    shade.SetActive(false);
    Shoot();
    shade.SetActive(true);
    EXPECT_EQ(seen(), red) << each.what;

    for (Node* node : {&beneath, &shade, &more}) node->SetActive(false);
  }
}

TEST_F(SceneRendererTest, WhatAShadeCoversIsShownFromItsPictureAsItWasDrawnWithOrWithoutBars) {
  constexpr Rect kWhole{{-1400, -800}, {1400, 800}};
  Node& beneath = Node::Create("beneath");
  beneath.Add<Sketch>([](Painter& painter) {
    // Edges that run exactly through the middle of pixels may be smoothed otherwise on a picture.
    painter.FillRect({{-300.37f, -200.37f}, {-100.37f, 100.37f}}, Color::Rgb(0xff8000));
    for (int i = 0; i < 8; ++i) {
      const float x = 40.0f * i + 0.37f;
      painter.FillRect({{x, 50.37f}, {x + 30, 300.37f}}, Color::Rgb(0x00ff80, 0.5f));
    }
  });
  Node::Create("shade").Add<Sketch>(
      [&](Painter& painter) { painter.FillRect(kWhole, Color::Rgb(0x000020, 0.94f)); });
  const Vec2 usual = Screen::PixelSize();
  // As wide as the screen, then wider than the widest and narrower than the narrowest, which are barred.
  for (const Vec2 size : {usual, Vec2(1280, 400), Vec2(800, 720)}) {
    SCOPED_TRACE(size.x / size.y);
    Screen::SetPixelSize(size.x, size.y);
    Window window("", Window::Kind::Offscreen);
    const Bitmap whole = window.DrawAndRead();
    EXPECT_GE(window.Stats().triangles, 16u);
    // A new shade waits a frame, and the next takes its picture and shows it.
    window.DrawAndRead();
    const Bitmap taking = window.DrawAndRead();
    const Bitmap shown = window.DrawAndRead();
    EXPECT_LT(window.Stats().triangles, 8u);
    EXPECT_TRUE(taking.pixels == whole.pixels);
    EXPECT_TRUE(shown.pixels == whole.pixels);
  }
  Screen::SetPixelSize(usual.x, usual.y);
}

TEST_F(SceneRendererTest, AShadeFadingInIsDrawnOverWhatLiesUnderItUntilItHolds) {
  // As a cover fading in: it will soon hide all, and a picture of what it covers would serve a frame or two.
  constexpr Rect kWhole{{-640, -360}, {640, 360}};
  int under = 0xff0000;
  float opacity = 0.91f;
  Node::Create("beneath").Add<Sketch>([&](Painter& painter) { painter.FillRect(kWhole, Color::Rgb(under)); });
  Node::Create("shade").Add<Sketch>(
      [&](Painter& painter) { painter.FillRect(kWhole, Color::Rgb(0, opacity)); });
  const auto showsRed = [&] {
    Shoot();
    return (At(0, 0) >> 16) > 0;
  };
  for (const auto& [each, red] : {std::pair(0.91f, true), {0.93f, false}, {0.95f, true}, {0.97f, false}}) {
    SCOPED_TRACE(each);
    opacity = each;
    under = red ? 0xff0000 : 0x0000ff;
    EXPECT_EQ(showsRed(), red);
  }
  // It holds, and what lies under it is shown from its picture.
  EXPECT_FALSE(showsRed());
  under = 0xff0000;
  EXPECT_FALSE(showsRed());
}

TEST_F(SceneRendererTest, ABottomThatStandsStillIsDrawnFromOnePictureUntilAPageUnderItChanges) {
  constexpr Rect kWhole{{-640, -360}, {640, 360}};
  constexpr int kSide = 64, kWritten = 8;
  std::optional<Texture> page;
  const auto fill = [&](Pixel color) {
    const std::vector<Pixel> pixels(std::size_t(kSide) * (kSide - kWritten), color);
    page->Write(0, kWritten, kSide, kSide - kWritten, pixels);
  };
  page.emplace(kSide, kSide);
  fill({0, 0, 200, 255});
  // Well over a screen's worth: an opaque fill and three translucent layers of the page.
  Node& bottom = Node::Create("bottom");
  bottom.Add<Sketch>([&](Painter& painter) {
    painter.FillRect(kWhole, Color::Rgb(0x204060));
    // Its edges run through the middle of rows and columns of pixels, which a picture must not move.
    painter.FillRect({{-300.5f, -100.5f}, {300.5f, 100.5f}}, Color::Rgb(0x806040, 0.5f));
    for (int i = 0; i < 3; ++i)
      painter.Quad(*page, kWhole, {{0.2f, 0.2f}, {0.9f, 0.9f}}, Color::White().WithAlpha(0.5f));
  });
  // What moves on top, back and forth between two places, in a clip of its own, as on a panel.
  int frames = 0;
  Node& top = Node::Create("top");
  top.Add<Sketch>([&](Painter& painter) {
    painter.Clip({{-200, -200}, {200, 200}});
    const float x = frames % 2 * 100.0f;
    painter.FillRect({{x, 0}, {x + 40, 40}}, Color::Rgb(0xffff00, 0.5f));
  });

  Window window("", Window::Kind::Offscreen);
  const auto draw = [&] {
    ++frames;
    Step();
    return window.DrawAndRead();
  };
  const auto takeUntil = [&](std::size_t taken) {
    std::vector<Bitmap> whole;
    for (int i = 0; i < 40 && window.Stats().stillsTaken < taken; ++i) whole.push_back(draw());
    EXPECT_EQ(window.Stats().stillsTaken, taken);
    ASSERT_GE(whole.size(), 3u);
    // Drawn from the picture, a frame is the one drawn whole, pixel for pixel, wherever the top stands.
    for (int i = 0; i < 2; ++i) {
      const Bitmap shown = draw();
      EXPECT_LT(window.Stats().triangles, 8u);
      EXPECT_TRUE(shown.pixels == whole[whole.size() - 2 + i].pixels)
          << "picture " << taken << ", frame " << i;
    }
  };
  const auto seen = [&] {
    frame = draw();
    return At(-300, -200);
  };

  takeUntil(1);
  const int blue = seen();
  for (int i = 0; i < 40; ++i) draw();
  EXPECT_EQ(window.Stats().stillsTaken, 1u);

  // New pixels on the page: the picture is of no use until it is taken again.
  fill({200, 0, 0, 255});
  const int red = seen();
  EXPECT_NE(red, blue);
  EXPECT_GE(window.Stats().triangles, 8u);
  takeUntil(2);

  // Another page where the last one was freed, and so at the same address, with other pixels.
  const Texture* const before = &*page;
  page.reset();
  page.emplace(kSide, kSide);
  ASSERT_EQ(&*page, before);
  fill({0, 200, 0, 255});
  const int green = seen();
  EXPECT_NE(green, red);
  EXPECT_NE(green, blue);
  takeUntil(3);

  for (Node* node : {&bottom, &top}) node->Destroy();
}

TEST_F(SceneRendererTest, TheCameraMovesTheWorldButNotACanvas) {
  Build(R"(<Node>
    <Camera pos="500 0" orthographicSize="90" background="#000000"/>
    <ShapeRenderer pos="550 25" radius="2" color="#ff0000"/>
    <Canvas><ClipRect size="100 100" opacity="0.5"><TintGroup color="#00ff00">
      <ShapeRenderer radius="90"/>
    </TintGroup></ClipRect></Canvas>
  </Node>)");
  Shoot();
  EXPECT_EQ(At(200, 100), 0xff0000);
  EXPECT_EQ(At(48, 0), 0x008000);
  EXPECT_EQ(At(52, 0), 0);
  EXPECT_NEAR(Camera::Main()->CanvasToWorld({200, 100}).x, 550, 0.01f);
}

TEST_F(SceneRendererTest, TheCanvasGrowsFrom4By3To21By9AndIsBarredBeyond) {
  const struct {
    Vec2 window, canvas, corner;
  } cases[] = {{{1920, 1080}, {1280, 720}, {0, 0}},
               {{1024, 768}, {1280, 960}, {0, 0}},
               {{1680, 720}, {1680, 720}, {0, 0}},
               {{800, 800}, {1280, 960}, {0, 100}},
               {{1600, 360}, {1728, 720}, {368, 0}}};
  for (const auto& [window, canvas, corner] : cases) {
    Screen::SetPixelSize(static_cast<int>(window.x), static_cast<int>(window.y));
    EXPECT_LT(glm::distance(Screen::CanvasSize(), canvas), 2.5f) << window.x;
    EXPECT_LE(glm::distance(Screen::Viewport().min, corner), 1) << window.x;
  }
  AddSketch([](Painter& painter) { painter.FillRect({{-2000, -2000}, {2000, 2000}}, Color::White()); });
  Shoot();
  EXPECT_EQ(At(850, 0), 0xffffff);
  EXPECT_EQ(At(880, 0), 0);
}

TEST_F(SceneRendererTest, SpritesCarryTheirBakedAttributesAndWrongNamesAreRefused) {
  const Sprite& pillar = Sprites::Get("fx/pillar");
  EXPECT_EQ(pillar.size, Vec2(64, 128));
  EXPECT_EQ(pillar.pivot, Vec2(0.5f, 0.04f));
  EXPECT_EQ(pillar.images.at(1).pixelsPerUnit, pillar.images.at(0).pixelsPerUnit / 2);
  EXPECT_TRUE(Sprites::Get("ui/panel").IsSliced());
  EXPECT_TRUE(Sprites::Find("flags/vn"));

  for (const char* name : {"", "glow", "fx/", "fx/nothing", "nowhere/glow"})
    EXPECT_FALSE(Sprites::Find(name));
  EXPECT_THROW(Build(R"(<SpriteRenderer sprite="fx/nothing"/>)"), ContentError);
  std::ofstream(folder.Path() / "text.png") << "no picture";
  EXPECT_FALSE(Sprites::FromFile(folder.Path() / "text.png"));
}

TEST_F(SceneRendererTest, SpritesOfAnyFolderGreyedOrNotShareADrawCall) {
  Build(R"(<Node><SpriteRenderer sprite="ui/panel"/><SpriteRenderer sprite="flags/vn"/>
    <GreyGroup><SpriteRenderer sprite="icons/coin"/></GreyGroup><SpriteRenderer sprite="fx/glow"/></Node>)");
  EXPECT_EQ(Cost().drawCalls, 1u);
}

TEST_F(SceneRendererTest, PagesOverTheBudgetAreFreedAndWhatIsInViewComesBack) {
  Build(R"(<Node><SpriteRenderer sprite="ui/logo"/><SpriteRenderer sprite="icons/coin"/></Node>)");
  Shoot();
  const Bitmap first = frame;
  SpritePages& pages = Global<SpritePages>();
  for (const std::string& file : Assets::List("art", ".svg")) {
    pages.Place(Sprites::Get(file.substr(4, file.size() - 8)).images.front(), /*greyed=*/true);
  }
  ASSERT_GT(pages.Bytes() >> 20, 100u);

  Wait(1);
  Shoot();
  EXPECT_LT(pages.Bytes() >> 20, 40u);
  EXPECT_TRUE(frame.pixels == first.pixels);
}

TEST_F(SceneRendererTest, APagePackedAgainShowsOnlyWhatIsPastedOnItAfresh) {
  Node& first = Build(R"(<SpriteRenderer sprite="icons/coin" size="300 300"/>)");
  Shoot();
  SpritePages& pages = Global<SpritePages>();
  for (const std::string& file : Assets::List("art", ".svg")) {
    pages.Place(Sprites::Get(file.substr(4, file.size() - 8)).images.front(), /*greyed=*/false);
  }
  // The flag goes where the coin was, on the device's copy of the page that showed it.
  first.SetActive(false);
  Build(R"(<SpriteRenderer sprite="flags/vn" size="300 300"/>)");
  Wait(1);
  Shoot();
  const Bitmap packed = frame;
  // A new window has new copies of every page.
  const Vec2 size(frame.width, frame.height);
  Screen::SetPixelSize(640, 360);
  Shoot();
  Screen::SetPixelSize(size.x, size.y);
  Shoot();
  EXPECT_TRUE(frame.pixels == packed.pixels);
}

TEST_F(SceneRendererTest, APageFillsItsGapsBeforeAnotherIsOpened) {
  // Rows of three fill the page's height and leave room at the end of each row, which takes images of any
  // height that fit there; low images that come after tall ones fill in beside them.
  constexpr int kRows = SpritePages::kPageHeight / 512;
  std::vector<SpriteImage> images(3 * kRows, SpriteImage{.width = 600, .height = 512});
  images.insert(images.end(), 2 * kRows, SpriteImage{.width = 120, .height = 250});
  images.insert(images.end(), 6, SpriteImage{.width = 100, .height = 100});
  SpritePages pages;
  const Texture* page = pages.Place(images.front(), false).texture;
  for (const SpriteImage& image : images) EXPECT_EQ(pages.Place(image, false).texture, page);
  EXPECT_EQ(pages.Bytes(), std::size_t(SpritePages::kPageWidth) * SpritePages::kPageHeight * sizeof(Pixel));

  std::vector<Rect> taken;
  for (const SpriteImage& image : images) {
    const Rect uv = pages.Place(image, false).uv;
    for (const Rect& other : taken)
      EXPECT_FALSE(uv.min.x < other.max.x && other.min.x < uv.max.x && uv.min.y < other.max.y &&
                   other.min.y < uv.max.y);
    taken.push_back(uv);
  }
}

TEST_F(SceneRendererTest, PagesAfterTheFirstAreHalfAsTallUnlessAnImageNeedsMoreOrIsHeld) {
  // Three rows of three fill the first page; the next row fits on a shorter page, and a tall image does not.
  std::vector<SpriteImage> images(3 * 3 + 2, SpriteImage{.width = 600, .height = 512});
  images.push_back(SpriteImage{.width = 300, .height = 1000});
  SpritePages pages;
  for (const SpriteImage& image : images) pages.Place(image, false);
  const Texture* first = images.front().plain.texture;
  const Texture* second = images[9].plain.texture;
  const Texture* third = images.back().plain.texture;
  EXPECT_EQ(images[8].plain.texture, first);
  EXPECT_EQ(images[10].plain.texture, second);
  EXPECT_EQ(first->Height(), SpritePages::kPageHeight);
  EXPECT_EQ(second->Height(), SpritePages::kPageHeight / 2);
  EXPECT_EQ(third->Height(), 1000 + SpritePages::kWhiteCorner);
  EXPECT_EQ(pages.Bytes(), std::size_t(SpritePages::kPageWidth) *
                               (first->Height() + second->Height() + third->Height()) * sizeof(Pixel));

  // What a scene preloads, and what it draws beside it later, get a page as tall as the first.
  SpritePages preloaded;
  for (SpriteImage& image : images) image.plain = {};
  for (const SpriteImage& image : std::span(images).first(10)) preloaded.Hold(image);
  EXPECT_EQ(images[9].plain.texture->Height(), SpritePages::kPageHeight);
}

TEST_F(SceneRendererTest, HeldPicturesOutlastTheBudgetsUntilTheSharedPagesAreReleased) {
  // Well over the budget of large pictures, and over the rows that the shared pages may take.
  std::vector<SpriteImage> large(8, SpriteImage{.width = 1500, .height = 1000});
  std::vector<SpriteImage> small(48, SpriteImage{.width = 600, .height = 512});
  SpritePages pages;
  pages.Hold(large.front());
  pages.Hold(small.front());
  for (auto* images : {&large, &small}) {
    for (const SpriteImage& image : *images) pages.Place(image, false);
  }
  Wait(1);
  pages.Trim();
  EXPECT_TRUE(large.front().plain.texture);
  EXPECT_TRUE(small.front().plain.texture);
  EXPECT_FALSE(large[1].plain.texture);
  EXPECT_FALSE(small.back().plain.texture);

  pages.ReleaseShared();
  EXPECT_FALSE(large.front().plain.texture);
  EXPECT_FALSE(small.front().plain.texture);
}

TEST_F(SceneRendererTest, ForeseenSceneryGetsAPictureAFrameKeepsThemAndHasNothingToMakeWhenShown) {
  const Window window("", Window::Kind::Offscreen);
  Node& scenery = Build(R"(<Node active="false"><SpriteRenderer sprite="backdrop_arena/far"/>
    <SpriteRenderer sprite="backdrop_arena/crowd"/>
    <Node active="false"><SpriteRenderer sprite="backdrop_arena/near"/></Node></Node>)");
  const auto placed = [](std::string_view name) {
    return std::ranges::count_if(Sprites::Get(name).images, [](const auto& image) {
      return image.plain.texture && !image.plain.texture->IsPending();
    });
  };
  EXPECT_FALSE(Window::Foresee(scenery));
  EXPECT_EQ(placed("backdrop_arena/far"), 1);
  EXPECT_EQ(placed("backdrop_arena/crowd"), 0);
  EXPECT_FALSE(Window::Foresee(scenery));
  EXPECT_EQ(placed("backdrop_arena/crowd"), 1);
  EXPECT_TRUE(Window::Foresee(scenery));
  EXPECT_EQ(placed("backdrop_arena/near"), 0);

  // Far over the budget of large pictures, and long enough unused for them to go, but for what is foreseen.
  SpritePages& pages = Global<SpritePages>();
  std::vector<SpriteImage> large(8, SpriteImage{.width = 1500, .height = 1000});
  for (const SpriteImage& image : large) pages.Place(image, false);
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_TRUE(Window::Foresee(scenery));
    Step();
    pages.Trim();
  }
  EXPECT_FALSE(large.front().plain.texture);
  scenery.SetActive(true);
  SceneRenderer renderer;
  const DrawList& shown = renderer.Paint();
  ASSERT_FALSE(shown.batches.empty());
  for (const DrawList::Batch& batch : shown.batches)
    EXPECT_FALSE(batch.texture && batch.texture->IsPending());
}

TEST_F(SceneRendererTest, ALargePictureThatTheBudgetFreesLeavesItsCopyForTheNextOfItsSizeForAWhile) {
  const Window window("", Window::Kind::Offscreen);
  // Whether the device had a copy of its page as soon as it was placed.
  const auto place = [](SpritePages& pages, const SpriteImage& image) {
    const Texture* const page = pages.Place(image, false).texture;
    const bool hadCopy = page->HasCopy();
    Window::Main()->Upload(std::array{page});
    return hadCopy;
  };
  const SpriteImage& first = Sprites::Get("scene0/view").images.front();
  const SpriteImage& next = Sprites::Get("scene1/view").images.front();
  // Over the budget of large pictures with these, which are unused by the time it is next kept.
  std::vector<SpriteImage> others(3, SpriteImage{.width = 1500, .height = 1000});
  const std::size_t othersBytes = 3 * std::size_t(1500 + SpritePages::kCornerRoom) * 1000 * sizeof(Pixel);
  enum class Then { Soon, Later, InAnotherScene };
  for (const Then then : {Then::Soon, Then::Later, Then::InAnotherScene}) {
    SCOPED_TRACE(static_cast<int>(then));
    // The sprites outlive the pages, which do not tell them when they go.
    first.plain = next.plain = {};
    SpritePages pages;
    EXPECT_FALSE(place(pages, first));
    for (SpriteImage& image : others) {
      image.plain = {};
      pages.Place(image, false);
    }
    Step(40);
    pages.Trim();
    EXPECT_FALSE(first.plain.texture);
    EXPECT_GT(pages.Bytes(), othersBytes);
    if (then == Then::Later) {
      Step(200);
      pages.Trim();
      EXPECT_EQ(pages.Bytes(), othersBytes);
    }
    if (then == Then::InAnotherScene) {
      pages.ReleaseShared();
      EXPECT_EQ(pages.Bytes(), 0u);
    }
    EXPECT_EQ(place(pages, next), then == Then::Soon);
  }

  // One freed every few seconds, each of another size, leaves about one of the largest.
  std::vector<SpriteImage> sizes;
  for (int i = 0; i < 8; ++i) {
    const int width = 1500 + 8 * i;
    Bitmap bitmap(width, 1000);
    const auto file = folder.Path() / fmt::format("large{}.png", i);
    Png::Save(bitmap, file);
    sizes.push_back({file, width, 1000, 0, {{0, 0}, {1, 1}}});
  }
  SpritePages pages;
  for (const SpriteImage& image : sizes) {
    place(pages, image);
    Step(40);
    pages.Trim();
    std::size_t placed = 0;
    for (const SpriteImage& each : sizes) {
      if (each.plain.texture) placed += std::size_t(each.plain.texture->Width()) * 1000 * sizeof(Pixel);
    }
    EXPECT_LE(pages.Bytes() - placed, std::size_t(8) << 20);
  }
}

TEST_F(SceneRendererTest, LettersAndSpritesComeBackInANewWindow) {
  Build(R"(<Canvas><Text text="Wave 7" fontSize="60" size="400 100" color="white"/>
    <SpriteRenderer sprite="icons/coin" pos="0 -120"/></Canvas>)");
  Shoot();
  const Bitmap first = frame;
  // A hidden window of another size replaces the one that drew the first frame.
  Screen::SetPixelSize(640, 360);
  Shoot();
  Screen::SetPixelSize(first.width, first.height);
  Shoot();
  EXPECT_TRUE(std::ranges::count(first.pixels, first.At(0, 0)) < std::ssize(first.pixels) * 99 / 100);
  EXPECT_TRUE(frame.pixels == first.pixels);
}

TEST_F(SceneRendererTest, LettersLookTheSameOnceTheyHaveMovedToATallerPage) {
  Build(R"(<Canvas><Text text="Wave 7" fontSize="60" size="400 100" color="white"/></Canvas>)");
  Shoot();
  const Bitmap first = frame;
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  const Texture* page = atlas.Get(U'W', FontWeight::Black, 60, 0).page;
  for (char32_t letter = U'A'; atlas.Get(U'W', FontWeight::Black, 60, 0).page == page; ++letter) {
    ASSERT_LT(letter, U'z') << "the letters never outgrew the first page";
    atlas.Get(letter, FontWeight::Black, 120, 0.25f);
  }
  Shoot();
  EXPECT_TRUE(frame.pixels == first.pixels);
}

}  // namespace
}  // namespace ink
