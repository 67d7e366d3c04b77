#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/DataManager.h"
#include "drive/Driver.h"
#include "platform/system/TempFolder.h"
#include "support/ExpectedErrors.h"

namespace ink {

/// The whole game on a data folder of its own, played through the driver as a player would. A step that
/// cannot be carried out throws, which ends the test with the reason and what was on the screen.
class GameFixture : public testing::Test {
 protected:
  /// Any command of docs/drive.md.
  Reply Do(std::string_view command);

  /// Waits until the control can be reached, taps it, and lets a moment pass.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name);
  void Back() { Do("back"); }
  void Wait(float seconds) { driver.Wait(seconds); }
  void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 15);

  /// Until the screen, dialog or popup of that name is open and no cover is up.
  void WaitFor(std::string_view name, float seconds = 15);

  /// Sits through the rewarded video that has been asked for, or closes it early.
  void WatchVideo();
  void SkipVideo();

  /// Starts as a returning player does, and ends on the main menu with no dialog, gift or offer open.
  void StartAtMenu();

  /// An orderly quit, then `StartAtMenu`.
  void Restart();

  std::string ViewName() { return Do("state")["view"]; }
  std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }
  std::vector<std::string> Popups() { return Do("state")["popups"]; }
  bool IsOpen(std::string_view name);

  /// Whether a visible text contains `text`.
  bool Shows(std::string_view text);

  static DataManager& Saved() { return DataManager::I(); }

  TempFolder folder;
  Driver driver{{.engine = {.dataFolder = folder.Path(), .seed = 1, .now = "2026-01-05T10:00:00"}}};
};

}  // namespace ink
