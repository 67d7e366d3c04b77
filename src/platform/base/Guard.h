#pragma once

#include <string_view>

namespace ink {

/// Logs the exception being handled as an error. A `ContentError` also marks the run as failed.
void ReportCurrentException(std::string_view context) noexcept;

/// True once broken content has been met: the game cannot go on, and should exit.
bool HasContentFailed();

/// Runs one callback so that its exception costs that callback only.
template <class F>
void Guarded(std::string_view context, F&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    ReportCurrentException(context);
  }
}

}  // namespace ink
