/*
 * Builds node trees from markup and checks how includes, parameters and layout resolve, and that
 * faulty content fails with a message precise enough to find the mistake. Override supplies
 * template files from strings, so it has to come before the Build that includes them.
 */
#include <gmock/gmock.h>

#include "platform/base/Data.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

using Templates = EngineFixture;

auto FailsWith(const std::string& message) {
  return testing::ThrowsMessage<ContentError>(testing::HasSubstr(message));
}

TEST_F(Templates, IncludesTakeParametersOverridesAndChildren) {
  Assets::Override("templates/row.xml", R"(
      <Node pos="1 1" rot="5">
        <Param name="count"/><Param name="badge" default=""/>
        <Repeat count="$count"><Node id="cell$n" pos="$i 0"/></Repeat>
        <Node id="inner"><Slot/></Node>
        <Node id="badge" if="$badge"/>
      </Node>)");
  const Node& top =
      Build(R"(<Node><Include template="row" count="3" pos="7 8"><Node id="guest"/></Include></Node>)");
  // The include has no id, so the node goes by its template's name. Its pos replaces the
  // template's, while rot 5 stays.
  const Node& row = *top.Find("row");
  EXPECT_EQ(row.Position(), Vec2(7, 8));
  EXPECT_EQ(row.Rotation(), 5);
  // $n counts from 1 and $i from 0, so the third cell sits at x = 2.
  EXPECT_EQ(row.Find("cell3")->Position().x, 2);
  EXPECT_EQ(row.Find("guest")->Parent()->Name(), "inner");
  EXPECT_EQ(row.Find("badge"), nullptr);
}

TEST_F(Templates, AnchorsAndMarginsFollowTheParent) {
  Node& top = Build(R"(<Node size="10"><Node id="corner" anchor="top-right" pos="-5 -5" size="20"/>
                       <Node id="inset" margin="1 2 3 4"/></Node>)");
  top.SetSize({200, 100});
  // The parent spans -100 to 100 by -50 to 50. The corner node's own top-right lies at (100 - 5,
  // 50 - 5) = (95, 45).
  EXPECT_EQ(top.Find("corner")->WorldRect(), (Rect{{75, 25}, {95, 45}}));
  // Margins read left, top, right, bottom: -100 + 1, 50 - 2, 100 - 3 and -50 + 4.
  EXPECT_EQ(top.Find("inset")->WorldRect(), (Rect{{-99, -46}, {97, 48}}));
}

TEST_F(Templates, AMistakeIsNamedWithFileLineAndValue) {
  const std::pair<const char*, const char*> cases[]{
      {"<Node>\n<Nodd/></Node>", ".xml:2: <Nodd>"},
      {"<Node\n\nposs='1'/>", ".xml:3: poss=\"1\""},
      {"<Node pos='1 x'/>", "pos=\"1 x\""},
      {"<Node id='$who'/>", "$who is not a parameter"},
      {"<Node style='loud'/>", "style=\"loud\""},
      {"<Node><Include template='gone'/></Node>", "template=\"gone\""},
      {"<Node><Include template='loop'/></Node>", "includes itself"},
      {"<Node><stray/></Node>", "<stray>"},
      {"<Node>\n<Node></Nod>", ".xml:2:"},
  };
  Assets::Override("templates/loop.xml", "<Include template='loop'/>");
  for (const auto& each : cases) EXPECT_THAT([&] { Build(each.first); }, FailsWith(each.second));

  const Data table = Data::Parse("{\n\"hp\": 1.5,\n\"hq\": 2}", "t.json");
  EXPECT_THAT([&] { table["hp"].As<int>(); }, FailsWith("t.json:2: \"hp\": 1.5"));
  // The failed read of hp still counts as read, so the complaint is about hq.
  EXPECT_THAT([&] { table.RejectUnread(); }, FailsWith("t.json:3: \"hq\""));
}

}  // namespace
}  // namespace ink
