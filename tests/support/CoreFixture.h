#pragma once

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "support/EngineFixture.h"

namespace ink {

/// A running engine with the clock, the profile, the tables, the saved data and the match state up, as the
/// boot scene leaves them.
class CoreFixture : public EngineFixture {
 protected:
  CoreFixture() { Boot(); }

  /// Quits, and starts again on the same data folder.
  void Restart() {
    EngineFixture::Restart();
    Boot();
  }

  /// The same, with the device's clock at `now`, written as 2026-01-05T10:00:00.
  void RestartAt(std::string now) {
    options.now = std::move(now);
    Restart();
  }

  static ConfigDataManager& Tables() { return ConfigDataManager::I(); }
  static DataManager& Saved() { return DataManager::I(); }
  static GameManager& Match() { return GameManager::I(); }

 private:
  static void Boot() {
    CurrentUser::main();
    Tables().GetNode().KeepAcrossScenes();
    Saved().GetNode().KeepAcrossScenes();
    Match().GetNode().KeepAcrossScenes();
    Tables().Init();
    Saved().Init();
    Match().Init();
  }
};

}  // namespace ink
