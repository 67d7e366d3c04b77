#pragma once

#include "platform/audio/AudioClip.h"

/// Sound that belongs to no node. Playback runs on unscaled time, and is tracked in the same way with or
/// without a sound card. Nothing here knows of the player's sound setting.
namespace ink::Audio {

/// Plays `clip` once to its end, over whatever else is sounding.
void PlayOneShot(const AudioClip& clip, float volume = 1, float pitch = 1);

/// How many voices are sounding `clip` now.
int PlayingCount(const AudioClip& clip);

/// Connects the running engine to the sound card. Until then, or if there is none, all is silent.
void OpenDevice();

}  // namespace ink::Audio
