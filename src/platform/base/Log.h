#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The diagnostic log, on standard error. It belongs to the process, and outlives every engine.
namespace ink::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Lines below `level` are not printed; they still reach the listener.
void SetThreshold(Level level);

/// Error lines written since the process began.
int ErrorCount();

/// Sees every line, and answers whether to print it. Tests use it to fail on errors they did not ask for.
void SetListener(std::function<bool(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace ink::Log
