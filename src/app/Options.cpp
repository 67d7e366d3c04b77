/*
 * Lays the command line over a copy of the defaults and passes the result to the caller's
 * function. The options bind to fields of that local copy, so parsing has to finish before the
 * function reads it. Errors from parsing and from the run end in the same place, as an exit
 * status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "platform/base/FromText.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

void ReadSize(const std::string& text, EngineOptions& engine) {
  constexpr int kSmallest = 160, kLargest = 8192;
  const auto sides = Split(text, "x");
  // A text without exactly one "x" between two numbers fails here. The numbers go straight into
  // `engine`, so a rejected size may already have changed it, and the throw below keeps such
  // options from being run.
  const bool parsed =
      sides.size() == 2 && FromText(sides[0], engine.width) && FromText(sides[1], engine.height);
  // Both limits are allowed: 160x8192 passes, while 159x720 fails on its shorter side.
  if (!parsed || std::min(engine.width, engine.height) < kSmallest ||
      std::max(engine.width, engine.height) > kLargest) {
    // This is a `ParseError` too, so it ends in the first handler of `RunWithOptions`.
    throw CLI::ValidationError("--size", "expected something like 1280x720");
  }
}

}  // namespace

int RunWithOptions(int argc, char** argv, const GameOptions& defaults,
                   const std::function<int(const GameOptions&)>& run) {
  GameOptions options = defaults;
  EngineOptions& engine = options.engine;
  CLI::App app("Inkfist, a fighting game in ink");
  app.set_version_flag("--version", "Inkfist " INK_VERSION);
  app.add_option("--data", engine.dataFolder, "The folder that holds the saves");
  app.add_option("--assets", engine.assetFolder, "Read the content from this folder");
  app.add_option("--seed", engine.seed, "Seed of all chance");
  app.add_option("--now", engine.now, "The device's local time at the start, as 2026-01-05T10:00:00");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ReadSize(text, engine); }, "Of the window, as 1280x720");
  app.add_flag("--debug-options", options.switches.debugOptions, "Allow the debug panel");
  app.add_flag("--clear-cache", options.switches.ClearCache, "Erase all saved data at the start");
  app.add_flag("--test-mode", options.switches.isTest, "Skip the tutorial and grant test items");
  app.add_flag("--unlock-levels", options.switches.isUnlockLevel, "Start with the first ten chapters won");

  try {
    app.parse(argc, argv);
    return run(options);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here as well, and `exit` prints their text and returns 0.
    // This handler must stay above the next, which would also match a `ParseError`.
    return app.exit(error);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace ink
