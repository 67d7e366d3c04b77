/*
 * Lays a probe panel over the running game and works it with the driver's text commands. One
 * subscription counts the clicks of all buttons and asks the engine to quit at each, so the tests
 * can tell both what was tapped and whether a request to quit was left standing.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/base/Assets.h"
#include "platform/scene/Template.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/Button.h"

namespace ink {
namespace {

/// A panel of its own in front of whatever the game shows.
class InputCommandsTest : public testing::Test {
 protected:
  InputCommandsTest() {
    driver.EnsureStarted();
    // The stretched image hides the first button. The small image covers the left 140 units of the
    // 200 of "peeking", its middle included, so a tap must find the free strip of 60 at the right.
    Assets::Override("templates/probe.xml", R"(
      <Canvas sortingOrder="100000">
        <Button id="buried" size="100"/>
        <Image anchor="stretch" blocks="true"/>
        <Button id="peeking" size="200 100" pos="0 100"><Text text="Play now"/></Button>
        <Image size="140 100" pos="-30 100" blocks="true"/>
        <Button id="locked" size="100" pos="300 0" interactable="false"/>
      </Canvas>)");
    Node& panel = Template::Load("probe").Instantiate();
    panel.KeepAcrossScenes();
    Button::AnyClicked().Subscribe(&panel, [this](Button&) {
      ++clicks;
      Engine::Current().RequestQuit();
    });
  }

  // Declared before the driver, which is built on its path and must be destroyed before the folder
  // is.
  TempFolder folder;
  Driver driver{{.engine = {.dataFolder = folder.Path(), .seed = 1}}};
  int clicks = 0;
};

TEST_F(InputCommandsTest, OnlyWhatAFingerCanReachIsListedAndTapped) {
  const Reply controls = driver.Run("ui")["controls"];
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0]["text"], "Play now");
  // The rectangle runs from the top left of a 1280 by 720 screen: the button's middle is at 640,
  // 260, less half its size.
  EXPECT_EQ(controls[0]["rect"], Reply({540, 210, 200, 100}));

  for (const std::string name : {"buried", "locked", "eeking", ""}) {
    EXPECT_EQ(driver.Run("tap " + name)["ok"], false) << name;
  }
  // The same button by its text, by its id and by its path under the template.
  for (const std::string name : {"Play now", "peeking", "probe/peeking"}) driver.Run("tap " + name);
  EXPECT_EQ(clicks, 3);
}

TEST_F(InputCommandsTest, TheMonkeyTapsAndNeverQuits) {
  driver.Run("monkey 6");
  EXPECT_GT(clicks, 0);
  // Since at least one click has asked to quit, this holds only if the monkey withdrew the
  // request.
  EXPECT_FALSE(Engine::Current().QuitRequested());
}

}  // namespace
}  // namespace ink
