/*
 * Builds small trees of layout groups from markup and compares sizes and positions after the frame
 * has been laid out. The canvas has its origin in the middle and y pointing up.
 */
#include "UiFixture.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, NestedGroupsFitTheirActiveChildrenWithinOneFrame) {
  Show(R"(<VerticalLayout id="column" spacing="10" padding="5" align="Left">
            <HorizontalLayout spacing="20">
              <Node id="a" size="100 40" anchor="top-left"/> <Node id="b" size="60 20"/>
              <Node size="500" active="false"/> <IgnoreLayout size="500"/>
            </HorizontalLayout>
            <Node id="c" size="40 30"/>
          </VerticalLayout>)");
  // The row is 100 + 20 + 60 = 180 wide, and padding makes it 190; the height is 40 + 10 + 30 plus
  // 10. Inactive and ignored children add nothing, not even spacing.
  EXPECT_EQ(NodeOf("column").Size(), Vec2(190, 90));
  EXPECT_EQ(NodeOf("a").WorldRect().Center(), Vec2(-40, 20));
  EXPECT_EQ(NodeOf("b").WorldPosition(), Vec2(60, 20));
  EXPECT_EQ(NodeOf("c").WorldPosition(), Vec2(-70, -25));

  NodeOf("a").Destroy();
  Step();
  EXPECT_EQ(NodeOf("column").Size(), Vec2(70, 70));
}

TEST_F(LayoutTest, AStretchedChildFollowsItsGroupWithoutFeedingIt) {
  const std::string group = R"(<VerticalLayout padding="10">
                                 <Node size="100"/> <Node id="wide" anchor="wide" size="0 20"/>
                               </VerticalLayout>)";
  Show("<Node id='free'>" + group + "</Node><ScrollView id='view' size='400'>" + group + "</ScrollView>");
  // If the stretched child counted towards its group, the padding would widen both by 20 each
  // frame. Several frames would show it; the group stays at 100 + 20.
  Step(5);
  EXPECT_EQ(NodeOf("free/wide").Size().x, 120);
  EXPECT_EQ(NodeOf("view/wide").Size().x, 400);
}

TEST_F(LayoutTest, AGridFillsByRowsOrByColumns) {
  const std::string cells = "<Node/><Node/><Node id='third'/></GridLayout>";
  Show("<GridLayout id='rows' cell='100 50' spacing='10' columns='2'>" + cells +
       "<GridLayout id='columns' cell='100 50' spacing='10' rows='2'>" + cells);
  // The third cell starts the second row here, but the second column in the other grid.
  EXPECT_EQ(NodeOf("rows/third").WorldPosition(), Vec2(-55, -30));
  EXPECT_EQ(NodeOf("columns/third").WorldPosition(), Vec2(55, 30));
}

TEST_F(LayoutTest, ATextWithoutASizePushesItsNeighbourAside) {
  Show("<HorizontalLayout><Text id='amount' text='1'/><Node id='icon' size='40'/></HorizontalLayout>");
  auto& amount = The<Text>("amount");
  amount.SetText("1000000");
  Step();
  // The text's bounds are local, so they are brought into world space to compare with the icon.
  const Rect letters = amount.GetNode().WorldTransform().Bounds(amount.Bounds());
  EXPECT_GT(letters.Width(), 50);
  EXPECT_NEAR(NodeOf("icon").WorldRect().min.x, letters.max.x, 0.1f);
}

}  // namespace
}  // namespace ink
