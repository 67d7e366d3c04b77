/*
 * Plays the game through driver commands, and turns a refused command or a wait that runs out into
 * an exception. Taps and named waits share one polling loop, which moves the game on between
 * looks. Open screens are read from the `state` reply, while controls and texts are looked up
 * directly.
 */
#include "support/GameFixture.h"

#include <algorithm>

#include <fmt/core.h>

#include "drive/Controls.h"
#include "drive/Samples.h"
#include "gui/covers/GlobalGUI.h"
#include "shell/boot/BootGameManager.h"

namespace ink {

Reply GameFixture::Do(std::string_view command) {
  Reply reply = driver.Run(command);
  if (!reply["ok"]) throw std::runtime_error(fmt::format("{}: {}", command, reply.dump()));
  return reply;
}

bool GameFixture::CanTap(std::string_view name) {
  return std::ranges::any_of(ReachableControls(),
                             [&](const ReachableControl& each) { return each.IsNamed(name); });
}

void GameFixture::Tap(std::string_view name) {
  WaitFor([&] { return CanTap(name); }, fmt::format("a control {}", name));
  Do(fmt::format("tap {}", name));
  Wait(0.1f);
}

// The condition is tested before any waiting, so one that already holds costs no game time. The
// limit counts the time passed to `Wait`, in steps of 0.1, not time on a wall clock.
void GameFixture::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds) {
  constexpr float kLookEvery = 0.1f;
  driver.EnsureStarted();
  for (float waited = 0; !condition(); waited += kLookEvery) {
    if (waited > seconds) {
      std::string controls;
      for (const ReachableControl& control : ReachableControls()) controls += ' ' + control.handler;
      throw std::runtime_error(
          fmt::format("waited in vain for {}: {} with{}", what, Do("state").dump(), controls));
    }
    Wait(kLookEvery);
  }
}

void GameFixture::WaitFor(std::string_view name, float seconds) {
  WaitFor([&] { return IsOpen(name) && !GlobalGUI::I().IsCovered(); }, name, seconds);
}

bool GameFixture::IsOpen(std::string_view name) {
  const Reply state = Do("state");
  const auto holds = [&](const Reply& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // `view` is a single name, while `dialogs` and `popups` are lists to search.
  return state["view"] == name || holds(state["dialogs"]) || holds(state["popups"]);
}

bool GameFixture::Shows(std::string_view text) {
  return std::ranges::any_of(
      VisibleTexts(), [&](const VisibleText& each) { return each.text.find(text) != std::string::npos; });
}

void GameFixture::WatchVideo() {
  WaitFor("AdCard");
  Wait(3.2f);
  SkipVideo();
}

void GameFixture::SkipVideo() {
  Tap("CloseAd");
  Wait(0.6f);
}

void GameFixture::StartAtMenu() {
  // The gift flag must be read before it is set to 1 below, or the gift would never count as due.
  // It is cleared again only if it was due, so a gift collected before a `Restart` stays
  // collected.
  Do("set quorl.first 1");
  // The daily gift is held back during the arrival, and left to be collected.
  const bool isGiftDue = Do("get isCollectDailyGift")["value"] != 1;
  Do("set isCollectDailyGift 1");
  WaitFor([&] { return CanTap("InitGame"); }, "the title");
  BootGameManager::isFirstOpen() = true;
  Tap("InitGame");
  WaitFor("MenuView");
  if (isGiftDue) Saved().isCollectDailyGift = false;
  ReachMenus(driver);
}

void GameFixture::Restart() {
  driver.Quit();
  StartAtMenu();
}

}  // namespace ink
