/*
 * Owns the start, the frame and the end of the platform. One engine can exist at a time, and its
 * constructor sets up the globals that `Step` then drives in a fixed order.
 */
#include "platform/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/base/Memory.h"
#include "platform/base/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Tween.h"
#include "platform/system/System.h"
#include "platform/ui/PointerRouter.h"

namespace ink {
namespace {

struct Running {
  Engine* engine = nullptr;
};

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (Global<Running>().engine) throw std::logic_error("an engine is running already");
  Global<Running>().engine = this;
  Memory::GiveBackLargeBlocks();
  if (!options_.assetFolder.empty()) Assets::SetFolder(options_.assetFolder);
  Random::Seed(options_.seed);
  Screen::SetPixelSize(options_.width, options_.height);
  try {
    System::Start();
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the globals are taken down
    // here.
    DestroyGlobals();
    throw;
  }
  if (!options_.headless) Audio::OpenDevice();
}

Engine::~Engine() {
  // Raised first, while the scene and the scheduler still exist for its listeners; the globals go
  // last because the steps between use them.
  quitting.Raise();
  Global<SceneTree>().Clear(/*keptToo=*/true);
  Global<Scheduler>().Sweep();
  DestroyGlobals();
}

Engine& Engine::Current() {
  if (Engine* engine = Global<Running>().engine) return *engine;
  throw std::logic_error("no engine is running");
}

void Engine::Step(double skippedSeconds) {
  SceneTree& tree = Global<SceneTree>();
  Scheduler& scheduler = Global<Scheduler>();

  Time::Advance(Time::kStep, skippedSeconds, tree.IsFrozen());
  Scenes::Update();
  // Called three times a frame, so that components added by a scene change, by input or by
  // updates, routines and tweens have started before the next phase reaches them.
  tree.StartComponents();
  PointerRouter::BeginFrame();
  tree.StartComponents();
  tree.UpdateComponents();
  scheduler.Update();
  Tween::UpdateAll();
  tree.StartComponents();
  tree.LateUpdateComponents();
  scheduler.EndFrame();
  tree.DestroyDoomed();
  scheduler.Sweep();
  System::EndFrame();
}

void Engine::Freeze(Node& exception) { Global<SceneTree>().Freeze(&exception); }
void Engine::Unfreeze() { Global<SceneTree>().Freeze(nullptr); }
bool Engine::IsFrozen() const { return Global<SceneTree>().IsFrozen(); }

}  // namespace ink
