/*
 * Plays touches, wheel turns and calls against scrolling views, and reads the outcome from
 * offsets, node positions and clicked names. Timing is part of the input: holding still before
 * lifting ends a drag without a fling, while lifting at once lets it coast.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/SnapScroll.h"

namespace ink {
namespace {

class ScrollTest : public UiFixture {
 protected:
  /// Twenty buttons, 2000 units in all, behind a window of 400.
  ScrollView& ShowList() {
    Show(R"(<ScrollView id="view" size="400"><VerticalLayout>
              <Repeat count="20"><Button id="item$i" size="400 100"/></Repeat>
            </VerticalLayout></ScrollView>)");
    Button::AnyClicked().Subscribe(canvas, [this](Button& button) { clicked += button.GetNode().Name(); });
    return The<ScrollView>("view");
  }

  std::string clicked;
};

TEST_F(ScrollTest, AShakyTapClicksAndADragScrollsInstead) {
  ScrollView& view = ShowList();
  Drag({0, 150}, {3, 158}, 3);
  Lift();
  // Moving 3 by 8 units is still a tap.
  EXPECT_EQ(clicked, "item0");

  Drag({0, -150}, {0, 150}, 10);
  Wait(0.5f);
  Lift();
  Wait(1);
  EXPECT_NEAR(view.Offset(), 300, 15);
  // The content has moved up by 300, so a touch 50 below the window's top lands 350 down the list,
  // on item3. The next tap is below the window and must not reach the row that lies there unseen.
  Tap({0, 150});
  Tap({0, -250});
  EXPECT_EQ(clicked, "item0item3");
}

TEST_F(ScrollTest, AFlingCoastsAndATouchStopsItWithoutClicking) {
  ScrollView& view = ShowList();
  Drag({0, -100}, {0, 100}, 6);
  Lift();
  Step(10);
  // The finger moved 200, so the rest is coasting.
  EXPECT_GT(view.Offset(), 350);
  Tap({0, 0});
  EXPECT_FALSE(view.IsMoving());
  EXPECT_EQ(clicked, "");
}

TEST_F(ScrollTest, ItComesBackWithinItsEnds) {
  ScrollView& view = ShowList();
  Drag({0, 150}, {0, -300}, 5);
  EXPECT_LT(view.Offset(), 0);
  Lift();
  Wait(2);
  EXPECT_EQ(view.Offset(), 0);

  Input::TurnWheel(Screen::CanvasToPixel({0, 0}), -100);
  Wait(2);
  EXPECT_NEAR(NodeOf("item19").WorldRect().min.y, -200, 0.1f);

  // Two rows of 100 are shorter than the window, so the content has to return to the top.
  for (int i = 2; i < 20; ++i) view.Content().Child(i).SetActive(false);
  Wait(2);
  EXPECT_NEAR(NodeOf("item0").WorldRect().max.y, 200, 0.1f);
}

TEST_F(ScrollTest, ASnapScrollRestsOnItsSelectionAndAnnouncesItWhileMoving) {
  Show(R"(<SnapScroll id="view" size="800 200" active="false"><HorizontalLayout spacing="20">
            <Repeat count="10"><Button id="item$i" size="180"/></Repeat>
          </HorizontalLayout></SnapScroll>)");
  auto& view = The<SnapScroll>("view");
  std::vector<int> heard;
  view.onSelectionChanged.Subscribe(canvas, [&](int index) {
    EXPECT_TRUE(view.IsMoving());
    heard.push_back(index);
  });
  // Chosen while the view is inactive; it must be in place one frame after it is shown.
  view.ScrollTo(5);
  view.SetActive(true);
  Step();
  EXPECT_NEAR(NodeOf("item5").WorldPosition().x, 0, 0.1f);

  // Items lie 200 apart (180 + 20), so a drag of 160 ends nearest to the next one.
  Drag({100, 0}, {-60, 0}, 10);
  Wait(0.5f);
  Lift();
  Wait(2);
  EXPECT_NEAR(NodeOf("item6").WorldPosition().x, 0, 0.1f);

  // Clamped to the last index, 9. Items 7 and 8 are passed on the way but not announced.
  view.ScrollTo(99);
  Wait(2);
  EXPECT_EQ(heard, (std::vector{5, 6, 9}));
  EXPECT_FALSE(view.IsMoving());
}

TEST_F(ScrollTest, ARecyclingListShowsTheRightRowsWithAHandfulOfNodes) {
  Define("row", "<Node anchor='top-wide' size='0 90'/>");
  Show("<RecyclingList id='list' size='400' row='row' spacing='10'/>");
  auto& list = The<RecyclingList>("list");
  const auto name = [](Node& row, int index) { row.SetName("row" + std::to_string(index)); };
  list.SetRows(5000, name);
  list.RevealRow(3000);
  Step();
  // Rows repeat every 100 units, so a window of 400 needs four, and one more for rows cut at the
  // edges.
  EXPECT_EQ(list.Content().ChildCount(), 5);
  for (int i = -2; i <= 2; ++i) {
    const Rect row = NodeOf("row" + std::to_string(3000 + i)).WorldRect();
    EXPECT_NEAR(row.Center().y, -100.0f * static_cast<float>(i), 0.1f);
    EXPECT_EQ(row.Width(), 400);
  }

  list.SetRows(2, name);
  Step();
  EXPECT_NEAR(NodeOf("row0").WorldRect().max.y, 200, 0.1f);
  // Nodes no longer needed are switched off, so active ones are counted, not children.
  EXPECT_EQ(std::ranges::count_if(list.Content().Children(), &Node::IsActive), 2);
}

}  // namespace
}  // namespace ink
