#include "app/Game.h"

#include "core/match/SceneIndex.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"

namespace ink {
namespace {

/// The circle of `fx/round` has a radius of 28 in its square of 64, so that even its smallest copy fades to
/// nothing inside its square.
constexpr float kDiscEdge = 28.0f / 32;

}  // namespace

Game::Game(const GameOptions& options) : engine_(options.engine) {
  LaunchSwitches::Current() = options.switches;
  Painter::UseDisc(&Sprites::Get("fx/round"), kDiscEdge);
  Painter::UseGlow(&Sprites::Get("fx/falloff"));
  for (int scene = 0; const std::string_view name : SceneIndex::kNames) {
    Scenes::Define(scene++, "scenes/" + std::string(name));
  }
  Scenes::Load(SceneIndex::BootScene);
}

}  // namespace ink
