/*
 * Passes each message to an optional listener and then to one spdlog logger on standard error. All
 * the functions work on a single state, built on the first call.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace ink::Log {
namespace {

struct State {
  State() { logger.set_pattern("%T.%e [%^%l%$] %v"); }

  spdlog::logger logger{"inkfist", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::function<bool(Level, std::string_view)> listener;
  int errors = 0;
};

State& TheLog() {
  static State state;
  return state;
}

spdlog::level::level_enum Convert(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: break;
  }
  // Errors break out of the switch to land here, so every path returns a level.
  return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& log = TheLog();
  // Counted before the listener or the threshold has a say, so an error that is not printed still
  // counts.
  if (level == Level::Error) ++log.errors;
  if (!log.listener || log.listener(level, message)) log.logger.log(Convert(level), message);
}

void SetThreshold(Level level) { TheLog().logger.set_level(Convert(level)); }

int ErrorCount() { return TheLog().errors; }

void SetListener(std::function<bool(Level, std::string_view)> listener) {
  TheLog().listener = std::move(listener);
}

}  // namespace ink::Log
