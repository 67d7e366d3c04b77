#pragma once

#include <map>

#include "platform/base/Enum.h"
#include "platform/base/Handle.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

class AudioSource;

INK_ENUM(MusicIndex, None = -1, MENU, WORLDMAP, PREPARE, BATTLE, TOURNAMENT, GAME_2, GAME_3);

INK_ENUM(MenuSoundIndex, None = -1, BACK, FIGHT, READY, KO, CLICK, CHOOSE, SPIN, UPGRADE, UNLOCK, OPEN_CHEST,
         YOU_WIN, YOU_LOSE, STAR_0, STAR_1, STAR_2, POPUP_WIN, POPUP_LOSE, OPEN_CARD, COIN, OPEN_CARD_FREE,
         HIT_FINAL, CHAR_SELECTED);

/// The interface sounds and the music, one looping track at a time, as the player's settings allow. It
/// comes into being at its first use and outlives every scene. Clips and volumes are listed in
/// assets/audio/AudioManager.json.
class AudioManager : public SingletonMono<AudioManager> {
 public:
  /// Does nothing while sound is off.
  void PlaySound(MenuSoundIndex index);
  /// Stops the current track and starts this one from its beginning. Does neither while music is off.
  void PlayMusic(MusicIndex index);
  /// Starts the last track again.
  void PlayMusic();
  void StopMusic();
  bool isMusicPlaying() const;

  void OnCreate() override;

 private:
  std::map<MenuSoundIndex, Handle<AudioSource>> sounds;
  std::map<MusicIndex, Handle<AudioSource>> musics;
  MusicIndex currentMusic = MusicIndex::None;
};

}  // namespace ink
