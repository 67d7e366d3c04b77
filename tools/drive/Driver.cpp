/*
 * Looks up the command named by a text line, runs it and answers in JSON, and owns the one Game
 * that commands act on. Prepare makes that Game on demand, and both Wait and WaitUntil play
 * through Step, which raises beforeFrame first and throws once the content has failed. Durations
 * are game time, counted in frames of Time::kStep.
 */
#include "drive/Driver.h"

#include "drive/Command.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"

namespace ink {
namespace {

int FramesIn(float seconds) { return RoundToInt(seconds / Time::kStep); }

}  // namespace

Driver::Driver(GameOptions options) : options_(std::move(options)), errorsBefore_(Log::ErrorCount()) {}

Reply Driver::Run(std::string_view line) {
  try {
    Args args(line);
    const std::string name = args.Next("a command");
    const Command command = FindCommand(name);
    if (!command) throw std::invalid_argument("unknown command \"" + name + '"');
    Reply reply{{"ok", true}};
    command(*this, args, reply);
    return reply;
  } catch (const std::exception& error) {
    // A fresh answer: whatever the command had already put into its reply is dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

Game& Driver::Prepare() {
  if (!game_) game_ = std::make_unique<Game>(options_);
  return *game_;
}

void Driver::Step(int frames) {
  Engine& engine = Prepare().GetEngine();
  for (int i = 0; i < frames; ++i) {
    beforeFrame.Raise();
    engine.Step();
    if (HasContentFailed()) throw std::runtime_error("the content is broken; see the log");
  }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  EnsureStarted();
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    // Tested after the condition, so a budget of 3 frames gives four checks: one before the first
    // frame and one after each.
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::EnsureStarted() {
  Prepare();
  if (Time::Frame() == 0) Step();
}

int Driver::ErrorCount() const { return Log::ErrorCount() - errorsBefore_; }

INK_DRIVE_COMMAND(wait) {
  const auto seconds = args.Next<float>("SECONDS");
  if (seconds < 0) throw std::invalid_argument("cannot wait a negative time");
  driver.Wait(seconds);
}

INK_DRIVE_COMMAND(quit) { driver.Quit(); }

}  // namespace ink
