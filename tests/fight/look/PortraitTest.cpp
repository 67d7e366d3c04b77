#include "fight/look/Portrait.h"

#include <vector>

#include "platform/base/Global.h"
#include "platform/render/RenderFixture.h"

namespace ink {
namespace {

class PortraitTest : public RenderFixture {
 protected:
  /// A portrait of the given size that has kept still long enough to be shown from its picture.
  Portrait& ShowStill(float size) {
    Node& node = Node::Create("portrait");
    node.SetSize({size, size});
    Portrait& portrait = node.Add<Portrait>();
    portrait.Show(FighterKind::Hero, 6);
    Step(10);
    return portrait;
  }
};

int Difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int Differing(const Bitmap& a, const Bitmap& b, int threshold) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += Difference(a.pixels[i], b.pixels[i]) > threshold;
  return differing;
}

/// Holds every place of the page while it lives, so that portraits shown then are drawn as they stand.
class FullPage {
 public:
  FullPage() {
    while (const auto place = Global<Pictures>().Take(Pictures::kSmallestSide)) held_.push_back(*place);
  }
  ~FullPage() {
    for (const Pictures::Place& place : held_) Global<Pictures>().Give(place);
  }
  FullPage(const FullPage&) = delete;
  FullPage& operator=(const FullPage&) = delete;

 private:
  std::vector<Pictures::Place> held_;
};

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
  const FullPage full;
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
}

// Frames may be played without being drawn, as when a screen opens behind a cover: what counts is whether the
// portrait stood still while they were played.
TEST_F(PortraitTest, StillnessCountsTheFramesPlayedNotTheFramesDrawn) {
  Node& node = ShowStill(120).GetNode();
  Shoot();
  const Bitmap still = frame;
  EXPECT_LT(Cost().triangles, 10u);

  // Sliding by part of a pixel between frames that are not drawn, it is shown from the picture that it has.
  for (int i = 0; i < 10; ++i) {
    node.SetPosition({3.3f * static_cast<float>(i), 0});
    Step();
  }
  EXPECT_LT(Cost().triangles, 10u);
  node.SetPosition({0, 0});
  Step();
  Shoot();
  EXPECT_LT(Cost().triangles, 10u);
  const Bitmap moving = frame;
  Step(10);
  Shoot();
  EXPECT_LT(Cost().triangles, 10u);
  // Back where it was still, it gets the same sharp picture again.
  EXPECT_EQ(frame.pixels, still.pixels);

  // Moving, it is shown from a picture that may be softer than the still one, and no more.
  EXPECT_LT(Differing(frame, moving, 48), 100);
}

// Springing in, a portrait is shown from pictures drawn larger than it stands, each serving it while it grows
// by a share, and always as large as the figure drawn as it stands.
TEST_F(PortraitTest, AGrowingPortraitIsShownFromAPictureWithRoomToGrow) {
  Portrait& portrait = ShowStill(60);
  Node& node = portrait.GetNode();
  Cost();
  for (const float size : {66.0f, 80.0f, 150.0f, 40.0f}) {
    node.SetSize({size, size});
    Step();
    Shoot();
    EXPECT_LT(Cost().triangles, 10u) << size;
    const Bitmap moving = frame;

    // The same portrait drawn as it stands, with no room left on the page.
    portrait.Clear();
    const FullPage full;
    portrait.Show(FighterKind::Hero, 6);
    Shoot();
    // Its edges come out softer, here and there; a picture out of place would differ all over.
    EXPECT_LT(Differing(frame, moving, 48), size * size / 20) << size;
  }
}

}  // namespace
}  // namespace ink
