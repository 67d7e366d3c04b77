/*
 * Drives buttons, toggles, a slider and an input field with simulated fingers and keys, and checks
 * what they report. ClickLog wraps the widgets as their parent element, so an onClick of Note
 * reaches it and its string records the clicks in order. Each test shows a layout first, because
 * NodeOf and The search the canvas which that builds. Points are canvas units with the origin in
 * the middle, so a widget without a position covers half its size to each side of zero.
 */
#include "UiFixture.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ink {
namespace {

/// Writes down the args of the buttons that call its handler.
class ClickLog : public Component {
 public:
  // Args are joined without a separator, so a button with arg x that clicked twice would leave
  // "xx".
  std::string args;

  void Load(TemplateReader& reader) override { reader.Handler("Note", &ClickLog::Note); }
  void Note(const std::string& arg) { args += arg; }
};
INK_COMPONENT(ClickLog);

class WidgetTest : public UiFixture {
 protected:
  void ShowLogged(const std::string& widgets) { Show("<ClickLog id='log'>" + widgets + "</ClickLog>"); }
  const std::string& Clicks() const { return The<ClickLog>("log").args; }
};

// Later siblings lie in front unless a sorting layer or order says otherwise. An empty result
// means that something in front swallowed the tap: a locked button still does so, while a group
// that blocks no raycasts lets it through to the back.
TEST_F(WidgetTest, ATapReachesWhatIsDrawnInFront) {
  const std::string back = "<Button size='200' onClick='Note' arg='back'/>";
  const std::string front = "<Button size='200' onClick='Note' arg='front'/>";
  const std::pair<std::string, std::string> cases[] = {
      {back + front, "front"},
      {"<Canvas sortingOrder='1'>" + front + "</Canvas>" + back, "front"},
      {back + "<Canvas sortingLayer='BG' sortingOrder='9'>" + front + "</Canvas>", "back"},
      {back + "<Image size='200' color='red'/>", "back"},
      {back + "<Image size='200' color='red' blocks='true'/>", ""},
      {back + "<Button size='200' onClick='Note' arg='front' interactable='false'/>", ""},
      {back + "<CanvasGroup interactable='false'>" + front + "</CanvasGroup>", ""},
      {back + "<CanvasGroup blocksRaycasts='false'>" + front + "</CanvasGroup>", "back"},
      {back + "<ClipRect size='40'>" + front + "</ClipRect>", "back"},
      {back + "<Node scale='0'>" + front + "</Node>", "back"},
      {back + "<Node rot='45'>" + front + "</Node>", "back"},
      {back + "<Node active='false'>" + front + "</Node>", "back"},
  };
  for (const auto& [widgets, expected] : cases) {
    ShowLogged(widgets);
    // This point is near the corner of a 200 square, which reaches to 100. It lies outside the 40
    // clip, which reaches to 20, and outside the square turned by 45 degrees, which reaches 100
    // along the diagonal where the point is at 127.
    Tap({90, 90});
    EXPECT_EQ(Clicks(), expected) << widgets;
    canvas->Destroy();
  }
}

TEST_F(WidgetTest, APressThatGoesWrongIsNoClick) {
  const std::pair<const char*, Action> mishaps[] = {
      {"slides off",
       [&] {
         Touch({300, 0});
       }},
      {"is covered", [&] { NodeOf("cover").SetActive(true); }},
      {"is locked", [&] { The<Button>("button").SetInteractable(false); }},
      {"is destroyed", [&] { NodeOf("button").Destroy(); }},
      {"loses the window", Input::ReleaseAll},
      {"is shown anew",
       [&] {
         NodeOf("button").SetActive(false);
         // Hidden and shown within one frame, the button is again under the finger at the lift,
         // yet the old press must not count.
         NodeOf("button").SetActive(true);
       }},
  };
  for (const auto& [name, mishap] : mishaps) {
    ShowLogged(R"(<Button id="button" size="100" onClick="Note" arg="x"/>
                  <Image id="cover" size="400" blocks="true" active="false"/>)");
    Touch({0, 0});
    mishap();
    Step();
    Lift();
    EXPECT_EQ(Clicks(), "") << name;
    canvas->Destroy();
  }
}

TEST_F(WidgetTest, TwoFingersClickAButtonOnceAndItKeepsAScaleGivenMeanwhile) {
  ShowLogged("<Button id='button' size='100' onClick='Note' arg='x'/>");
  Touch({0, 0}, 1);
  Touch({5, 5}, 2);
  EXPECT_LT(NodeOf("button").Scale().x, 1);
  // The press has shrunk the button. A scale set during it must survive the release, and the wait
  // below leaves time for any animation to end.
  NodeOf("button").SetScale(1.5f);
  Lift(2);
  Lift(1);
  Wait(1);
  EXPECT_EQ(Clicks(), "x");
  EXPECT_EQ(NodeOf("button").Scale(), Vec2(1.5f));
}

TEST_F(WidgetTest, AMisspeltHandlerIsAContentError) {
  EXPECT_THROW(ShowLogged("<Button size='100' onClick='Nope'/>"), ContentError);
}

TEST_F(WidgetTest, TogglesOfAGroupExcludeEachOtherAndALoneOneFlips) {
  Show(R"(<ToggleGroup>
            <Toggle id="a" size="80" pos="-100 0" isOn="true" whenOn="page"/> <Toggle id="b" size="80"/>
          </ToggleGroup>
          <Toggle id="lone" size="80" pos="100 0" isOn="true"/> <Node id="page"/>)");
  std::string heard;
  for (const std::string id : {"a", "b", "lone"}) {
    // The id is captured by value because the loop variable is gone before the callbacks run.
    The<Toggle>(id).onValueChanged.Subscribe(canvas, [&, id](bool on) { heard += id + (on ? "+" : "-"); });
  }
  // The first tap turns b on and a off. The second finds b already on and changes nothing, and the
  // third flips the lone one off.
  for (const float x : {0.0f, 0.0f, 100.0f}) Tap({x, 0});
  EXPECT_EQ(heard, "a-b+lone-");
  EXPECT_FALSE(NodeOf("page").IsActive());
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
  Show("<Slider id='slider' size='200 40' inset='0' maxValue='10' wholeNumbers='true'/>");
  auto& slider = The<Slider>("slider");
  // The left edge is at -100, so -38 is 62 of 200 along, or 3.1 of 10, which rounds to 3.
  Touch({-38, 0});
  EXPECT_EQ(slider.Value(), 3);
  Touch({500, 200});
  EXPECT_EQ(slider.Value(), 10);
  // A total of zero has to give an empty bar rather than a division by zero.
  slider.SetProgress(5, 0);
  EXPECT_EQ(slider.Fraction(), 0);
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersWhileItHasTheFocus) {
  Show("<InputField id='field' size='300 60' characterLimit='4'><Text id='text'/></InputField>");
  auto& field = The<InputField>("field");
  Tap({0, 0});
  // The line break is dropped and the limit of 4 counts characters, not bytes, so the last one no
  // longer fits.
  Input::Type("Vi\nệ日本");
  Step();
  EXPECT_EQ(field.GetText(), "Việ日");
  Input::TypeKey(Key::Backspace);
  Step();
  EXPECT_EQ(The<Text>("text").GetText(), "Việ");

  Tap({0, 200});
  // Three of four characters are used, so only the lost focus can keep this one out.
  Input::Type("x");
  Step();
  EXPECT_EQ(field.GetText(), "Việ");

  Tap({0, 0});
  canvas->SetActive(false);
  EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace ink
