/*
 * Checks that starting a track replaces the one before it, and that the sound and music settings
 * are consulted when a clip starts but leave running clips alone. Playing counts by clip name, so
 * a track that was replaced shows as 0.
 */
#include "core/audio/AudioManager.h"

#include "core/save/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

using AudioManagerTest = EngineFixture;

int Playing(std::string_view clip) { return Audio::PlayingCount(AudioClip::Get(clip)); }

TEST_F(AudioManagerTest, OneTrackPlaysAtATimeAndTheLastCanBeResumed) {
  AudioManager& audio = AudioManager::I();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.PlayMusic(MusicIndex::GAME_2);
  audio.PlayMusic(MusicIndex::PREPARE);
  // Waiting past the clip's length makes the count of 1 below prove that the track loops.
  Wait(AudioClip::Get("music/prepare").Length() + 1);
  EXPECT_EQ(Playing("music/game_2"), 0);
  EXPECT_EQ(Playing("music/prepare"), 1);

  // Asking for the current track again rewinds it to 0.
  audio.PlayMusic(MusicIndex::PREPARE);
  EXPECT_EQ(audio.GetNode().Find("music_2")->Get<AudioSource>()->Position(), 0);

  audio.PlayMusic(MusicIndex::None);
  EXPECT_FALSE(audio.isMusicPlaying());
  // Without an index the last real track resumes, so None must not be remembered as one.
  audio.PlayMusic();
  EXPECT_EQ(Playing("music/prepare"), 1);
}

TEST_F(AudioManagerTest, TheSettingsPreventNewStartsAndStopNothing) {
  AudioManager& audio = AudioManager::I();
  audio.PlayMusic(MusicIndex::MENU);
  audio.PlaySound(MenuSoundIndex::COIN);
  audio.PlaySound(MenuSoundIndex::None);
  DataManager::I().isSoundOn = false;
  DataManager::I().isMusicOn = false;
  audio.PlayMusic(MusicIndex::WORLDMAP);
  audio.PlaySound(MenuSoundIndex::CLICK);
  EXPECT_EQ(Playing("music/menu"), 1);
  EXPECT_EQ(Playing("music/worldmap"), 0);
  EXPECT_EQ(Playing("menu/coin"), 1);
  EXPECT_EQ(Playing("menu/click"), 0);
}

}  // namespace
}  // namespace ink
