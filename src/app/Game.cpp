#include "app/Game.h"

#include "core/match/SceneIndex.h"
#include "platform/scene/Scenes.h"

namespace ink {

Game::Game(const GameOptions& options) : engine_(options.engine) {
  LaunchSwitches::Current() = options.switches;
  for (const EnumMember& scene : EnumMembers<SceneIndex>()) {
    Scenes::Define(scene.value, "scenes/" + std::string(scene.name));
  }
  Scenes::Load(static_cast<int>(SceneIndex::BootScene));
}

}  // namespace ink
