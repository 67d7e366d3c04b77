#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Time.h"

namespace ink {

class Node;

struct EngineOptions {
  std::filesystem::path dataFolder;   ///< Where saves live.
  std::filesystem::path assetFolder;  ///< Empty for the one beside the program.
  std::uint64_t seed = 0;
  std::string now;  ///< The device's local time at the start, as 2026-01-05T10:00:00; empty for the real one.
  int width = 1280;  ///< Of the window, in pixels.
  int height = 720;
  bool headless = true;  ///< No window on screen and no sound; pixels are drawn only for a screenshot.
};

/// One run of the engine: while it exists there is a scene tree, a clock and every `Global`. Its
/// destruction is an orderly quit. A process may run several engines, one after another.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  const EngineOptions& Options() const { return options_; }

  /// Plays one frame, without drawing. `skippedSeconds` is real time that a stall left unplayed.
  void Step(double skippedSeconds = 0);

  /// Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested_ = true; }
  void CancelQuit() { quitRequested_ = false; }
  bool QuitRequested() const { return quitRequested_; }

  /// Stops the game, unscaled time included, except for `exception` and what is below it.
  void Freeze(Node& exception);
  void Unfreeze();
  bool IsFrozen() const;

  /// Raised on an orderly quit, while everything still stands.
  Event<> quitting;

  /// The window has gained (true) or lost the focus.
  Event<bool> focusChanged;

 private:
  EngineOptions options_;
  bool quitRequested_ = false;
};

}  // namespace ink
