#pragma once

#include <cstdint>

/// Frame time, in seconds. Scaled time follows the time scale, so a pause stops it; unscaled time does not.
namespace ink::Time {

/// The game always advances in steps of this length, whatever the display's refresh rate.
inline constexpr float kStep = 1.0f / 60;

/// A countdown this close to zero is over: thirty steps are half a second, whatever the rounding.
inline constexpr float kTolerance = 1e-4f;

float Delta();
float UnscaledDelta();

/// The real time that this frame stands for: the unscaled delta plus whatever a stall or a freeze left
/// unplayed before it. For clocks that must keep up with the world outside.
double WallDelta();

/// Since the engine started.
double Now();
double UnscaledNow();
std::int64_t Frame();

float Scale();

/// Takes effect with the next frame.
void SetScale(float scale);

/// For the engine: begins a frame. While `frozen`, the deltas are valid and the totals stand still.
void Advance(float seconds, double skippedSeconds, bool frozen);

}  // namespace ink::Time
