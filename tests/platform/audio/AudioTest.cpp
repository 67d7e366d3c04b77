#include "platform/audio/Audio.h"

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCard.h"
#include "platform/audio/WavFile.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

/// Everything must go the same way with a sound card as without.
class AudioTest : public EngineFixture, public testing::WithParamInterface<bool> {
 protected:
  AudioTest() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (GetParam()) Audio::OpenDevice();
  }

  /// A source of a clip that is two seconds long.
  AudioSource& Source(const std::string& attributes = "") {
    return *Build(R"(<AudioSource clip="fight/beam_loop" playOnEnable="true" )" + attributes + "/>")
                .Get<AudioSource>();
  }
};

TEST_P(AudioTest, PlaybackFollowsPitchAndPausesButNotTheTimeScale) {
  AudioSource& source = Source(R"(pitch="2")");
  Time::SetScale(0);
  Wait(0.5f);
  EXPECT_NEAR(source.Position(), 1, 0.01f);
  source.Pause();
  Wait(3);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  source.pitch = 1;
  Wait(0.9f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, ALoopRunsUntilItFadesOutOrItsNodeIsHidden) {
  AudioSource& source = Source(R"(loop="true")");
  Wait(4.5f);
  EXPECT_NEAR(source.Position(), 0.5f, 0.01f);
  source.FadeOut(1);
  Wait(0.9f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  Wait(1.5f);
  EXPECT_TRUE(source.IsPlaying()) << "the fade is forgotten";
  source.SetActive(false);
  source.Play();
  EXPECT_EQ(Audio::PlayingCount(source.clip), 0);
}

TEST_P(AudioTest, AFloodOfShotsSparesLoopsAndAStaleSourceStopsNothing) {
  AudioSource& loop = Source(R"(loop="true")");
  AudioSource& displaced = Source();
  const AudioClip hit = AudioClip::Get("fight/hit_1");
  for (int i = 0; i < 100; ++i) Audio::PlayOneShot(hit);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_FALSE(displaced.IsPlaying());
  displaced.Stop();
  EXPECT_EQ(Audio::PlayingCount(hit), static_cast<int>(SoundCard::kChannels) - 1);
}

INSTANTIATE_TEST_SUITE_P(SoundCard, AudioTest, testing::Bool());

using AudioClipTest = EngineFixture;

TEST_F(AudioClipTest, AnUnknownNameIsAContentError) {
  EXPECT_THROW(AudioClip::Get("fight/none"), ContentError);
  EXPECT_THROW(Build(R"(<AudioSource clip="fight/none"/>)"), ContentError);
}

TEST_F(AudioClipTest, SilentClipsMakeRoomAndSoundingOnesStay) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const std::unique_ptr<SoundCard> card = SoundCard::Open();
  ASSERT_TRUE(card);
  const AudioClip playing = AudioClip::Get("fight/beam_loop"), paused = AudioClip::Get("fight/hit_1");
  card->Start(0, playing, true);
  card->Start(1, paused, true);
  card->SetPaused(1, true);

  for (size_t channel = 2; const char* track : {"menu", "worldmap", "tournament", "game_2", "game_3"}) {
    card->Start(channel, AudioClip::Get(std::string("music/") + track), true);
    card->Stop(channel++);
    EXPECT_LE(card->LoadedBytes(), SoundCard::kBudgetBytes);
  }
  EXPECT_FALSE(card->IsLoaded(AudioClip::Get("music/menu")));
  EXPECT_TRUE(card->IsLoaded(AudioClip::Get("music/game_2")));
  EXPECT_TRUE(card->IsLoaded(playing));
  EXPECT_TRUE(card->IsLoaded(paused));
}

TEST_F(AudioClipTest, AWavFileReadsBackUnlessItWasCutShort) {
  const std::filesystem::path file = folder.Path() / "a.wav";
  const std::vector<std::int16_t> samples{1, -2, 32767, -32768};
  Wav::Write(file, samples);
  EXPECT_EQ(Wav::Read(file), samples);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_TRUE(Wav::Read(file).empty());
}

}  // namespace
}  // namespace ink
