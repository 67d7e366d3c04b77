// Measures a three-against-three fight with special moves. Its figures mean something only in a release
// build.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>

#include <fmt/core.h>

#include "app/Options.h"
#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "drive/Fight.h"
#include "drive/Samples.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/Window.h"
#include "platform/ui/Image.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ink {
namespace {

constexpr int kFrames = 60 * 60;
constexpr int kBossLevel = 14;
constexpr int kUltraLevel = 10;
/// Enough that neither team falls before the frames are played.
constexpr int kSturdyHp = 25000;
constexpr int kDrawEvery = 10;
constexpr int kLayers = 4;
/// How often each side is made to perform one of its special moves, in frames.
constexpr int kMoveEvery = 150;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// The same fight every time, at the first chapter's last level, with every move learnt on both sides. Both
/// teams have the moves that draw the most: Miasma's, Echo's and Brine's.
void BeginFight(Driver& driver) {
  driver.Quit();
  ReachMenus(driver);
  const std::vector heroes{16, 24, 7};
  DataManager::I().LevelCurrent = kBossLevel;
  for (const int id : heroes) {
    for (int level = 0; level < kUltraLevel; ++level) ConfigDataManager::Hero(id).AddLevel();
  }
  EnterFight(driver, GameMode::VERSUS, heroes, {56, 53, 62});
  const InGameManager& battle = InGameManager::I();
  for (BaseCharacter* side : {battle.Player(), battle.NPC()}) {
    for (BaseCharInfo& member : side->baseCharInfos) member.hp = member.maxHP = kSturdyHp;
  }
  driver.Run("bot on");
  driver.WaitUntil([&] { return battle.isFighting; }, 10);
}

/// The bot and the computer seldom use their special moves, so each side is also made to perform its
/// ultimate and its ultra in turns, as soon as it stands free and at most every `kMoveEvery` frames.
class Performances {
 public:
  void Play(Driver& driver, int frame) {
    const InGameManager& battle = InGameManager::I();
    BaseCharacter* const sides[] = {battle.Player(), battle.NPC()};
    for (size_t i = 0; i < std::size(sides); ++i) {
      BaseCharacter& side = *sides[i];
      if (frame < due_[i] || side.stateID() != StateID::IdleStateID) continue;
      side.SetKI(side.MaxKI());
      side.ChangeState(performed_[i]++ % 2 == 1 ? *side.ultraMoveState : *side.ultimateMoveState);
      due_[i] = frame + kMoveEvery;
    }
    driver.Step();
  }

 private:
  int due_[2] = {0, 0};
  int performed_[2] = {0, 0};
};

void MeasureSimulation(Driver& driver) {
  BeginFight(driver);
  const InGameManager& battle = InGameManager::I();
  Performances performances;
  int specialFrames = 0;
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    performances.Play(driver, frame);
    specialFrames += battle.Player()->isStrongSkill || battle.NPC()->isStrongSkill;
  }
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  if (battle.isEndBattle || Time::Scale() == 0) throw std::runtime_error("the fight ended early");
  fmt::print("{} frames, {} of them in a special move\n", kFrames, specialFrames);
  fmt::print("simulation:  {:.0f} times real time (at least 200)\n", kFrames * Time::kStep / seconds);
}

void MeasureFrames(Driver& driver) {
  BeginFight(driver);
  SceneRenderer renderer;
  Performances performances;
  std::vector<double> drawCalls, allocated;
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::size_t before = allocations;
    performances.Play(driver, frame);
    renderer.Paint();
    allocated.push_back(static_cast<double>(allocations - before));
    drawCalls.push_back(static_cast<double>(renderer.Stats().drawCalls));
  }
  fmt::print("draw calls:  {} in the median frame, {} in the worst (at most 40)\n", Median(drawCalls),
             std::ranges::max(drawCalls));
  fmt::print("allocations: {} in the median frame (none); {} frames make none\n", Median(allocated),
             std::ranges::count(allocated, 0));
}

/// A canvas of translucent pictures that each fill the screen.
Node& MakeLayers() {
  Node& canvas = Node::Create("Layers");
  canvas.Add<Canvas>();
  for (int i = 0; i < kLayers; ++i) {
    Node& layer = Node::Create("Layer", &canvas);
    layer.SetAnchors(Vec2(0), Vec2(1));
    layer.SetOpacity(0.5f);
    layer.Add<Image>().SetSprite("scene0/view");
  }
  return canvas;
}

double MillisecondsToDraw(Window& window) {
  const auto start = std::chrono::steady_clock::now();
  window.DrawAndWait();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureDrawing(Driver& driver) {
  BeginFight(driver);
  Window window("", Window::Kind::Offscreen);
  const Handle<Node> reference = MakeLayers();
  // Whatever has no opacity is not drawn, yet goes on running.
  const auto showLayers = [&](bool isShown) {
    for (const auto& node : Scenes::Root().Children()) node->SetOpacity((node.get() == reference) == isShown);
  };
  // In turns, so that whatever else the machine is doing weighs on both alike.
  Performances performances;
  std::vector<double> fight, layers;
  for (int frame = 0; frame < kFrames; ++frame) {
    performances.Play(driver, frame);
    if (frame % kDrawEvery != 0) continue;
    showLayers(true);
    layers.push_back(MillisecondsToDraw(window));
    showLayers(false);
    fight.push_back(MillisecondsToDraw(window));
  }
  fmt::print("drawing:     {:.2f} times four blended layers (at most 2.5): {:.2f} ms against {:.2f} ms\n",
             Median(fight) / Median(layers), Median(fight), Median(layers));
}

int Measure(GameOptions options) {
  Log::SetThreshold(Log::Level::Warning);
  // The fight is set up by writing to the save, so it must never be a player's.
  options.engine.dataFolder.clear();
  Driver driver(options);
  MeasureSimulation(driver);
  MeasureFrames(driver);
  MeasureDrawing(driver);
  return driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  return ink::RunWithOptions(argc, argv, {.engine = {.seed = 1, .now = "2026-01-05T10:00:00"}}, ink::Measure);
}
