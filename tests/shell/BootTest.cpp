/*
 * Takes the game from the title to its first scene and checks what can stand in the way: updates,
 * a blocked country, the tutorial and the developer switches. Settings files and options are
 * prepared before the tap or restart that makes use of them. The outcome is read from the scene
 * name, the open dialogs and the stored preferences.
 */
#include <fstream>

#include "app/Options.h"
#include "battle/match/GameManager.h"
#include "gui/Languages.h"
#include "gui/covers/GlobalGUI.h"

#include "core/time/CurrentUser.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

struct Boot : GameFixture {
  // The file must exist before the tap, because the start that follows reads it.
  void TapToPlayWith(const std::string& file, const std::string& json) {
    std::ofstream(folder.Path() / file) << json;
    Do("set quorl.first 1");
    Tap("InitGame");
  }

  std::string SceneSoon() {
    Wait(2);
    return Do("state")["scene"];
  }
};

TEST_F(Boot, AnOptionalUpdateLetsThePlayerInHoweverItIsClosed) {
  Do("set isCollectDailyGift 1");
  TapToPlayWith("remote.json", R"({"version_current": 2})");
  EXPECT_THAT(Dialogs(), ElementsAre("MessageWithOptionDialog"));
  // Closing with Back instead of a button has to lead on to the menu as well.
  Back();
  EXPECT_EQ(SceneSoon(), "Main");
}

TEST_F(Boot, AForcedUpdateKeepsThePlayerOnTheTitle) {
  TapToPlayWith("remote.json", R"({"version_current": 2, "lock_update": 1})");
  Tap("OnBack");
  EXPECT_EQ(SceneSoon(), "Boot");
  // Closing the message does not use up the lock: another tap brings it back.
  Tap("InitGame");
  EXPECT_THAT(Dialogs(), ElementsAre("MessageDialog"));
}

TEST_F(Boot, TheBlockedCountryGetsAMessageAndThenAQuit) {
  TapToPlayWith("settings.json", R"({"adCountry": "CN"})");
  EXPECT_TRUE(Shows("available in your country"));
  // The quit waits until the player has closed the message.
  EXPECT_FALSE(Engine::Current().QuitRequested());
  Tap("OnBack");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(Boot, AWeekendStartsTheDoubleGemSaleOnce) {
  StartAtMenu();
  EXPECT_FALSE(CurrentUser::main().x2SuperSaleSchedule.IsCounDown());
  // The guidance takes the place of the new day's gift.
  Prefs::SetInt("MenuView", 1);
  // The day is a Saturday, and the clock is read at the restart, so it has to be set first.
  driver.Options().engine.now = "2026-01-10T10:00:00";
  Restart();
  EXPECT_TRUE(CurrentUser::main().x2SuperSaleSchedule.IsCounDown());
  EXPECT_EQ(Prefs::GetInt("packgemx24"), 1);
  // If the sale began again on the same weekend, the restart would set this back to 1.
  Prefs::SetInt("packgemx24", 0);
  Restart();
  EXPECT_EQ(Prefs::GetInt("packgemx24"), 0);
}

TEST_F(Boot, TheCoverLiftsByItselfForTheTutorialAndFollowsTheLanguage) {
  Tap("InitGame");
  Wait(0.4f);
  EXPECT_TRUE(GlobalGUI::I().IsCovered());
  // Changing the language while the cover is up must change the text already on it.
  Languages::Choose(2);
  EXPECT_TRUE(Shows("ロード中..."));
  WaitFor([&] { return Do("state")["scene"] == "Tutorial"; }, "the tutorial");
  Wait(0.5f);
  EXPECT_FALSE(GlobalGUI::I().IsCovered());
}

TEST_F(Boot, DeveloperSwitchesAreOffUnlessTheCommandLineAsksForThem) {
  const auto parse = [](std::vector<std::string> words) {
    // Argument parsing takes the first word for the program name, so one is put in front.
    words.insert(words.begin(), "inkfist");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // All four begin as true, so a false in the result was set by the parser and is not just a
    // default.
    LaunchSwitches switches{.debugOptions = true, .ClearCache = true, .isTest = true, .isUnlockLevel = true};
    RunWithOptions(static_cast<int>(argv.size()), argv.data(), {}, [&](const GameOptions& options) {
      switches = options.switches;
      return 0;
    });
    return std::tuple{switches.debugOptions, switches.ClearCache, switches.isTest, switches.isUnlockLevel};
  };
  EXPECT_EQ(parse({"--seed", "3"}), std::tuple(false, false, false, false));
  EXPECT_EQ(parse({"--test-mode", "--unlock-levels"}), std::tuple(false, false, true, true));
  EXPECT_EQ(parse({"--debug-options", "--clear-cache"}), std::tuple(true, true, false, false));
}

TEST_F(Boot, TheSwitchesSkipTheTutorialWinTheFirstChaptersAndEraseTheSaves) {
  driver.Options().switches = {.isTest = true, .isUnlockLevel = true};
  Do("set sale_prandel 7");
  Tap("InitGame");
  EXPECT_EQ(SceneSoon(), "Main") << "no tutorial on a first launch";
  // Nine chapters of 15 levels are won, 135 in all.
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 15 * 9) << "the tenth chapter is the current one";

  driver.Quit();
  // The whole set is replaced, so the two switches from the first run are off again and cannot
  // refill what is erased.
  driver.Options().switches = {.ClearCache = true};
  Wait(1);
  EXPECT_EQ(Do("get sale_prandel")["value"], nullptr);
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 0);
}

}  // namespace
}  // namespace ink
