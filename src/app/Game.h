#pragma once

#include "core/LaunchSwitches.h"
#include "platform/Engine.h"

namespace ink {

struct GameOptions {
  EngineOptions engine;
  LaunchSwitches switches;
};

/// One run of Inkfist: an engine with the game's scenes, about to enter the first. Whoever owns it plays its
/// frames: the window's loop, the driver or a test. Its destruction is an orderly quit.
class Game {
 public:
  explicit Game(const GameOptions& options);

  Engine& GetEngine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace ink
