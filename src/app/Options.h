#pragma once

#include <functional>

#include "app/Game.h"

namespace ink {

/// The body of a program's main(): reads the command line over `defaults` and hands the options to `run`.
/// Help, the version, a bad option and any exception are answered here, with a message and an exit status.
int RunWithOptions(int argc, char** argv, const GameOptions& defaults,
                   const std::function<int(const GameOptions&)>& run);

}  // namespace ink
