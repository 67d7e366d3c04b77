#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Game.h"

namespace ink {

using Reply = nlohmann::ordered_json;

/// Plays the real game without a window, by the commands of docs/drive.md. `build/drive`, the journey tests
/// and the benchmark all go through it.
class Driver {
 public:
  explicit Driver(GameOptions options);

  /// Carries out one line. A failure is an answer with "ok": false, never an exception.
  Reply Run(std::string_view line);

  /// Brings up the engine if it is not running, without playing a frame.
  Game& Prepare();

  /// Plays frames, starting the game first if need be.
  void Step(int frames = 1);
  void Wait(float seconds);

  /// Plays until `condition` holds, and answers whether it did within that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  /// Plays the first frame, unless that has been done.
  void EnsureStarted();

  /// An orderly quit. The next command that needs the game starts it again, on the same data folder.
  void Quit() { game_.reset(); }
  bool IsRunning() const { return game_ != nullptr; }

  /// For the next start.
  GameOptions& Options() { return options_; }

  /// Error lines logged since this driver was made.
  int ErrorCount() const;

  /// Raised before every frame, for whatever plays the part of the player.
  Event<> beforeFrame;

 private:
  GameOptions options_;
  int errorsBefore_;
  std::unique_ptr<Game> game_;
};

}  // namespace ink
