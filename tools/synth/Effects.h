#pragma once

#include "synth/Signal.h"

namespace ink::synth {

/// Only the reverberation of `dry` in a room where sound takes `seconds` to die away.
Stereo Reverberation(const Stereo& dry, float seconds);

/// Only the echoes of `dry`, `seconds` apart, alternating between the sides and each darker than the last.
Stereo Echoes(const Stereo& dry, float seconds);

}  // namespace ink::synth
