#pragma once

#include <filesystem>

namespace ink {

class SettingsStore;

/// Ties the settings store, the device and the network to the life of an engine.
namespace System {

/// The running engine's store, opened at first use. Game code goes through `Prefs`.
SettingsStore& Settings();

/// For the engine, before anything else. Throws `std::runtime_error` when another game holds the data
/// folder or the start time is malformed.
void Start();
/// For the engine: delivers finished requests, flushes the frame's changes and heeds a quit signal.
void EndFrame();

/// Turns SIGINT and SIGTERM into a request to quit. A second signal ends the process at once.
void CatchQuitSignals();
bool WasQuitSignalled();

/// "inkfist" in the user's data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace System
}  // namespace ink
