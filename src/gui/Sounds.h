/*
 * Shortens calls for menu sounds and music to the AudioManager singleton.
 */
#pragma once

#include "core/audio/AudioManager.h"

namespace ink {

inline void PlaySound(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }
inline void PlayMusic(MusicIndex music) { AudioManager::I().PlayMusic(music); }

}  // namespace ink
