/*
 * Starts the program and plays the game in real time until a quit is requested. Each pass measures
 * the time gone by and asks the pacer how many fixed steps are due. With none due it sleeps,
 * otherwise it pumps events, runs the steps and presents one picture.
 */
#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "app/FramePacer.h"
#include "app/Options.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "platform/system/System.h"

namespace ink {
namespace {

int Play(const GameOptions& options) {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;

  Game game(options);
  Engine& engine = game.GetEngine();
  Window window("Inkfist", Window::Kind::OnScreen);
  window.SetIcon(Sprites::Get("icons/fist"));
  FramePacer pacer;
  for (auto last = Clock::now(); !engine.QuitRequested();) {
    const auto now = Clock::now();
    // Moving `last` on in the same expression counts each interval once, including those of passes
    // that only sleep.
    FramePacer::Plan plan = pacer.Advance(Duration(now - std::exchange(last, now)).count());
    if (plan.steps == 0) {
      std::this_thread::sleep_for(Duration(pacer.SecondsToNextStep()));
      continue;
    }
    window.PumpEvents();
    // The first step takes all the skipped time and the others get 0. If 10 steps are due, 4 run,
    // and the first is told of the other 6 steps' time.
    for (int i = 0; i < plan.steps; ++i) engine.Step(std::exchange(plan.skippedSeconds, 0));
    if (HasContentFailed()) return EXIT_FAILURE;
    window.Present();
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  ink::System::CatchQuitSignals();
  const ink::GameOptions defaults{.engine = {.dataFolder = ink::System::DefaultDataFolder(),
                                             .seed = std::random_device()(),
                                             .headless = false}};
  return ink::RunWithOptions(argc, argv, defaults, ink::Play);
}
