/*
 * Checks playback from three sides: sources in the engine, the sound card by itself, and the WAV
 * files beneath them. AudioTest runs each case with and without a device, since positions and
 * endings must not depend on one. The card cases drive numbered channels directly, to see which
 * clips stay in memory and what a streamed tune queues. Streamed samples arrive on the card's own
 * thread, so Heard collects them under a lock and Agreeing compares them with the file.
 */
#include "platform/audio/Audio.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCard.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Assets.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

/// Everything must go the same way with a sound card as without.
class AudioTest : public EngineFixture, public testing::WithParamInterface<bool> {
 protected:
  AudioTest() {
    // OpenAL Soft reads this variable when it starts up, so it has to be set before the device is
    // opened. Its null driver plays to no hardware, which lets the cases run on a machine without
    // sound.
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
  // Half a second at pitch 2 reaches position 1 even though game time stands still. After the
  // pause, one second of the clip is left at pitch 1, so it still plays after 0.9 seconds and has
  // ended after 1.1.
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
  // 4.5 seconds into a clip of 2 are two full rounds and 0.5.
  EXPECT_NEAR(source.Position(), 0.5f, 0.01f);
  source.FadeOut(1);
  Wait(0.9f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  // Longer than the one-second fade, so a fade left over from before would have ended the loop by
  // now.
  Wait(1.5f);
  EXPECT_TRUE(source.IsPlaying()) << "the fade is forgotten";
  source.SetActive(false);
  // A hidden source must neither go on with its loop nor start again; the count covers both.
  source.Play();
  EXPECT_EQ(Audio::PlayingCount(source.clip), 0);
}

TEST_P(AudioTest, AFloodOfShotsSparesLoopsAndAStaleSourceStopsNothing) {
  AudioSource& loop = Source(R"(loop="true")");
  // Not a loop, so its channel may be taken by the shots that follow, which are meant to outnumber
  // the channels.
  AudioSource& displaced = Source();
  const AudioClip hit = AudioClip::Get("fight/hit_1");
  for (int i = 0; i < 100; ++i) Audio::PlayOneShot(hit);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_FALSE(displaced.IsPlaying());
  // The channel it once had now belongs to a shot. Stopping the old source must leave that shot
  // alone, so the shots still fill every channel but the loop's.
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
  // Two clips are in use throughout, one sounding and one paused, and neither may be dropped to
  // make room.
  card->Start(0, playing, true);
  card->Start(1, paused, true);
  card->SetPaused(1, true);

  const std::filesystem::path baked = Assets::BakedFolder() / "audio";
  std::vector<AudioClip> started;
  size_t startedBytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(baked)) {
    // Stops once the started clips exceed the budget by a quarter, enough to force some of them
    // out.
    if (startedBytes > SoundCard::kBudgetBytes * 5 / 4) break;
    if (file.path().extension() != ".wav") continue;
    // The clip's name is its path below the audio folder without the extension, as in
    // "fight/hit_1".
    const AudioClip clip = AudioClip::Get(file.path().lexically_relative(baked).replace_extension().string());
    // Longer clips are streamed and would not fill the budget, and the two in use must not be
    // restarted on channel 2.
    if (clip.Length() > SoundCard::kStreamedSeconds || clip == playing || clip == paused) continue;
    card->Start(2, clip, false);
    // Stopping at once leaves the clip loaded but silent, which makes it one that may be dropped.
    card->Stop(2);
    started.push_back(clip);
    startedBytes += file.file_size();
    EXPECT_LE(card->LoadedBytes(), SoundCard::kBudgetBytes);
  }
  // Guards the checks below: with too little audio in the folder nothing would have to go, and the
  // first clip could rightly still be loaded.
  ASSERT_GT(startedBytes, SoundCard::kBudgetBytes * 5 / 4);
  EXPECT_FALSE(card->IsLoaded(started.front()));
  EXPECT_TRUE(card->IsLoaded(started.back()));
  EXPECT_TRUE(card->IsLoaded(playing));
  EXPECT_TRUE(card->IsLoaded(paused));
}

/// Gathers what a card queues on one channel, as the card's own thread hands it over.
class Heard {
 public:
  Heard(SoundCard& card, size_t channel) : card_(card) {
    // The callback holds this object's address and runs on another thread. That is why the class
    // cannot be copied, why the samples are locked, and why the destructor detaches it before they
    // are gone. The card has to outlive this object.
    card.WatchStreams([this, channel](size_t queuedOn, std::span<const std::int16_t> samples) {
      const std::scoped_lock lock(mutex_);
      if (queuedOn == channel) samples_.insert(samples_.end(), samples.begin(), samples.end());
    });
  }

  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
  ~Heard() { card_.WatchStreams({}); }

  // Hands out a copy, so the caller can look through it while the card goes on adding samples.
  std::vector<std::int16_t> Samples() const {
    const std::scoped_lock lock(mutex_);
    return samples_;
  }

  /// Waits, for ten seconds at most, until `enough` holds of the samples.
  bool WaitUntil(const std::function<bool(const std::vector<std::int16_t>&)>& enough) const {
    for (int tries = 0; tries < 200 && !enough(Samples()); ++tries) Sleep(0.05);
    return enough(Samples());
  }

  static void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

 private:
  SoundCard& card_;
  mutable std::mutex mutex_;
  std::vector<std::int16_t> samples_;
};

/// How far `heard` follows `whole`, over and over, before it first differs.
size_t Agreeing(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& whole) {
  // Returns heard.size() when nothing differs, which is what callers compare with. The index
  // wraps: with a whole of 3 samples, heard[5] is held against whole[2]. The whole must not be
  // empty once something was heard.
  size_t i = 0;
  while (i < heard.size() && heard[i] == whole[i % whole.size()]) ++i;
  return i;
}

TEST_F(AudioClipTest, ATuneStreamsFromItsFileAndGoesRoundSampleForSample) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const std::unique_ptr<SoundCard> card = SoundCard::Open();
  ASSERT_TRUE(card);
  const AudioClip tune = AudioClip::Get("music/prepare");
  // Only a tune above this length is streamed, so a shorter file would make the rest meaningless.
  ASSERT_GT(tune.Length(), SoundCard::kStreamedSeconds);
  const std::vector<std::int16_t> whole = Wav::Read(tune.File());
  constexpr size_t kSteady = 2, kLooped = 3, kOnce = 4;

  // So fast that it comes round in a moment, and runs dry again and again.
  const Heard looped(*card, kLooped);
  card->Tune(kLooped, 1, 64);
  card->Start(kLooped, tune, true);
  // A quarter more than the file takes the stream past the seam where it starts over.
  ASSERT_TRUE(looped.WaitUntil([&](const auto& heard) { return heard.size() > whole.size() * 5 / 4; }));
  card->SetPaused(kLooped, true);
  // Gives a refill already under way time to finish before the count is taken. After that the
  // count must stand still, and growing by a tenth later shows that the stream goes on.
  Heard::Sleep(0.2);
  const size_t whenPaused = looped.Samples().size();
  Heard::Sleep(0.2);
  EXPECT_EQ(looped.Samples().size(), whenPaused) << "nothing is read while it is paused";
  card->SetPaused(kLooped, false);
  ASSERT_TRUE(looped.WaitUntil([&](const auto& heard) { return heard.size() > whenPaused * 11 / 10; }));
  EXPECT_TRUE(card->IsStreaming(kLooped));
  // Stopped before the samples are copied, so that the two sizes compared below belong to the same
  // finished recording.
  card->Stop(kLooped);
  EXPECT_FALSE(card->IsStreaming(kLooped));
  const std::vector<std::int16_t> heard = looped.Samples();
  EXPECT_EQ(Agreeing(heard, whole), heard.size());

  const Heard once(*card, kOnce);
  card->Tune(kOnce, 1, 64);
  card->Start(kOnce, tune, false);
  ASSERT_TRUE(once.WaitUntil([&](const auto& heard) { return heard.size() == whole.size(); }));
  // Everything has been queued by now but may not have been played, so the channel gets up to five
  // seconds to run out. Comparing the samples after that also catches anything queued too late.
  for (int tries = 0; tries < 100 && card->IsStreaming(kOnce); ++tries) Heard::Sleep(0.05);
  EXPECT_FALSE(card->IsStreaming(kOnce)) << "it ends by itself";
  EXPECT_EQ(once.Samples(), whole);

  // Another tune takes over a channel from its own beginning.
  card->Start(kOnce, tune, true);
  const AudioClip next = AudioClip::Get("music/worldmap");
  const std::vector<std::int16_t> nextWhole = Wav::Read(next.File());
  const Heard switched(*card, kOnce);
  card->Start(kOnce, next, true);
  // Waits for more than the first tune's length. Agreement from sample 0 then shows that the new
  // tune began at its start and that nothing of the old one was mixed in.
  ASSERT_TRUE(switched.WaitUntil([&](const auto& heard) { return heard.size() > whole.size(); }));
  card->Stop(kOnce);
  EXPECT_EQ(Agreeing(switched.Samples(), nextWhole), switched.Samples().size());

  // At twice the speed it plays more than it reads ahead, and the refills keep up.
  const size_t dryRuns = card->DryRuns();
  card->Tune(kSteady, 1, 2);
  card->Start(kSteady, tune, true);
  Heard::Sleep(1.2);
  EXPECT_TRUE(card->IsStreaming(kSteady));
  EXPECT_EQ(card->DryRuns(), dryRuns);
  EXPECT_FALSE(card->IsLoaded(tune));
  // This card has played nothing but streamed tunes, and those do not count as loaded clips.
  EXPECT_EQ(card->LoadedBytes(), 0u);
}

TEST_F(AudioClipTest, AWavFileReadsBackWholeOrInPiecesUnlessItWasCutShort) {
  const std::filesystem::path file = folder.Path() / "a.wav";
  // Includes both ends of the 16-bit range. With the ten below there are 14 samples, which are 7
  // frames of two.
  std::vector<std::int16_t> samples{1, -2, 32767, -32768};
  for (std::int16_t i = 0; i < 10; ++i) samples.push_back(i);
  Wav::Write(file, samples);
  EXPECT_EQ(Wav::Read(file), samples);

  // Pieces of one frame, of an odd count of samples, about the file and beyond it.
  for (const size_t piece : {2, 5, 14, 31}) {
    SCOPED_TRACE(piece);
    Wav::Stream looped(file), once(file);
    std::vector<std::int16_t> buffer(piece), heardLooped, heardOnce;
    // Nine reads are enough even for the smallest piece: 14 samples take seven reads of 2, and the
    // remaining reads without looping add nothing.
    for (int i = 0; i < 9; ++i) {
      heardLooped.insert(heardLooped.end(), buffer.begin(), buffer.begin() + looped.Read(buffer, true));
      heardOnce.insert(heardOnce.end(), buffer.begin(), buffer.begin() + once.Read(buffer, false));
    }
    // Reads hand over whole frames only, so a piece of 5 gives 4 samples and one of 31 gives 30.
    // The looping stream fills each piece by starting over, even when the piece is longer than the
    // file.
    EXPECT_EQ(heardLooped.size(), 9 * (piece / 2 * 2));
    EXPECT_EQ(Agreeing(heardLooped, samples), heardLooped.size());
    EXPECT_EQ(heardOnce, samples);
  }

  // One missing byte makes the data shorter than the header says. The file is then refused as a
  // whole instead of read up to the cut, and a stream on it tests false, just like one on a file
  // that does not exist.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_TRUE(Wav::Read(file).empty());
  EXPECT_FALSE(Wav::Stream(file));
  EXPECT_FALSE(Wav::Stream(folder.Path() / "none.wav"));
}

}  // namespace
}  // namespace ink
