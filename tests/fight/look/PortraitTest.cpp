#include "fight/look/Portrait.h"

#include <vector>

#include "platform/base/Global.h"
#include "platform/render/RenderFixture.h"

namespace ink {
namespace {

using PortraitTest = RenderFixture;

int Difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(PortraitTest, APictureDrawnOnceLooksAsTheFigureDrawnEachFrame) {
  std::vector<Portrait*> portraits;
  for (const auto& [size, x, faceLeft] :
       {std::tuple(54.0f, 10.3f, false), std::tuple(170.0f, -200.7f, true)}) {
    Node& node = Node::Create("portrait");
    node.SetSize({size, size});
    node.SetPosition({x, 20.6f});
    Portrait& portrait = node.Add<Portrait>();
    portrait.faceLeft = faceLeft;
    portrait.Show(FighterKind::Hero, 6);
    portraits.push_back(&portrait);
  }
  // Drawn as they stand until they have kept still for a few frames.
  Shoot();
  EXPECT_GT(Cost().triangles, 200u);
  Step(10);
  Shoot();
  Shoot();
  EXPECT_LT(Cost().triangles, 10u);
  const Bitmap cached = frame;

  // With no room left on the page, each portrait is drawn as it stands.
  for (Portrait* portrait : portraits) portrait->Clear();
  Pictures& pictures = Global<Pictures>();
  std::vector<Pictures::Place> held;
  while (const auto place = pictures.Take(Pictures::kSmallestSide)) held.push_back(*place);
  for (Portrait* portrait : portraits) portrait->Show(FighterKind::Hero, 6);
  Shoot();
  // The picture may sit up to half a pixel away, to keep its pixels on the screen's, which softens an edge
  // here and there and no more.
  int differing = 0, worst = 0;
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const int difference = Difference(frame.pixels[i], cached.pixels[i]);
    differing += difference > 12;
    worst = std::max(worst, difference);
  }
  EXPECT_LT(differing, 200);
  EXPECT_LT(worst, 64);
  EXPECT_GT(Cost().triangles, 200u);
  for (const Pictures::Place& place : held) pictures.Give(place);
}

// Frames may be played without being drawn, as when a screen opens behind a cover: what counts is whether the
// portrait stood still while they were played.
TEST_F(PortraitTest, StillnessCountsTheFramesPlayedNotTheFramesDrawn) {
  Node& node = Node::Create("portrait");
  node.SetSize({120, 120});
  node.Add<Portrait>().Show(FighterKind::Hero, 6);
  Step(10);
  EXPECT_LT(Cost().triangles, 10u);

  // Sliding by part of a pixel between frames that are not drawn, it is drawn as it stands.
  for (int i = 0; i < 10; ++i) {
    node.SetPosition({3.3f * static_cast<float>(i), 0});
    Step();
  }
  EXPECT_GT(Cost().triangles, 200u);
  EXPECT_GT(Cost().triangles, 200u);
  Step(10);
  EXPECT_LT(Cost().triangles, 10u);
}

}  // namespace
}  // namespace ink
