#include "app/Game.h"

#include "core/match/SceneIndex.h"
#include "platform/scene/Scenes.h"

namespace ink {

Game::Game(const GameOptions& options) : engine_(options.engine) {
  LaunchSwitches::Current() = options.switches;
  for (int scene = 0; const std::string_view name : SceneIndex::kNames) {
    Scenes::Define(scene++, "scenes/" + std::string(name));
  }
  Scenes::Load(SceneIndex::BootScene);
}

}  // namespace ink
