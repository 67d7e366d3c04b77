#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace ink {

/// The numbers are stored under the key "language".
enum class SystemLanguage { English = 10, Japanese = 22, Portuguese = 28, Spanish = 34, Vietnamese = 39 };

/// What the game may know of, and ask of, the machine that it runs on.
namespace Device {

/// The device's wall clock. When the engine was given a start time it runs from there with the frames.
DateTime LocalNow();
DateTime UtcNow();
/// Moves the wall clock as the game sees it, as a player does in the system settings.
void ShiftClock(TimeSpan by);

/// The user's language; English for any that the game does not speak.
SystemLanguage Language();
std::string_view AppVersion();
/// A stable identifier of this installation that reveals nothing about the machine.
std::string UniqueId();
/// Where the settings store, the event log and the player's overrides live.
const std::filesystem::path& DataFolder();

/// True on a display that is nearer to 4:3 than to 16:9.
bool IsTablet();
/// False when no network interface is up.
bool IsNetworkReachable();
/// Whether a desktop application with this identifier is installed.
bool IsAppInstalled(std::string_view identifier);

/// Hands an address to the user's browser. No shell is involved, and a run without a window only logs it.
void OpenUrl(std::string_view url);
/// A short, medium pulse on whatever can rumble; nothing without such hardware.
void HapticPulse();

}  // namespace Device
}  // namespace ink
