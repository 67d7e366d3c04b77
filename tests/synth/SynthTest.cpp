/*
 * Puts small recipe files in place as asset overrides and checks what the synthesizer makes of
 * them. Some tests render a single recipe in memory and measure its samples; others bake the whole
 * book into the temporary folder and look at the number returned, the files left or the error
 * thrown.
 */
#include <gmock/gmock.h>

#include "support/EngineFixture.h"
#include "synth/Bakery.h"
#include "synth/Mastering.h"

namespace ink::synth {
namespace {

/// Starts with no recipes at all.
class SynthTest : public EngineFixture {
 protected:
  SynthTest() { Assets::SetFolder(folder.Path()); }

  static void Write(const std::string& file, const std::string& recipes) {
    Assets::Override("audio/recipes/" + file + ".json", '{' + recipes + '}');
  }
  // The book is built anew on each call, so a bake sees what Write has changed since the last one.
  int BakeAll() { return Bake(RecipeBook(), folder.Path()); }
};

// Counts the upward zero crossings, one to a cycle for a plain tone, and divides by the length in
// seconds: 2000 rises in 2 seconds give 1000. Silence at the end counts as length and lowers the
// result. The samples must not be empty, or this divides zero by zero.
float HertzIn(const Mono& samples) {
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return float(rises) * kRate / float(samples.size());
}

TEST_F(SynthTest, ADerivedSoundIsMovedStretchedAndAsLoudAsItAsks) {
  // Twelve semitones up double 500 Hz to 1000 Hz, and the stretch doubles one second to two.
  Write("a", R"("part/tone": {"layers": [{"wave": "Sine", "hz": 500, "length": 1}]},
                "high": {"from": "part/tone", "pitch": 12, "stretch": 2, "loudness": -20})");
  const Stereo sound = Render(RecipeBook().Get("high").recipe);
  EXPECT_NEAR(float(sound.Size()) / kRate, 2.05f, 0.05f);
  EXPECT_NEAR(HertzIn(sound.left), 1000, 20);
  // By the definition of the unit, a 1 kHz tone on both channels is as loud as its peak.
  EXPECT_NEAR(DecibelsOf(sound.Peak()), -20, 0.5f);
}

TEST_F(SynthTest, ALoopJoinsSmoothlyWhereAPlainCutWouldClick) {
  // Half a second of 100.5 Hz is 50.25 cycles, so a plain cut ends a quarter cycle away from where
  // it starts.
  Write("a", R"("hum": {"loop": 0.5, "layers": [
                  {"wave": "Sine", "hz": 100.5, "attack": 0.1, "length": 0.5, "release": 0.1}]})");
  const Recipe recipe = RecipeBook().Get("hum").recipe;
  Stereo cut = RenderLayers(recipe.layers);
  cut.Resize(Samples(0.5));
  EXPECT_GT(SeamRoughness(cut), 1);
  EXPECT_EQ(Render(recipe).Size(), cut.Size());
  EXPECT_LE(SeamRoughness(Render(recipe)), 1);
}

TEST_F(SynthTest, OnlyWhatAChangeReachesIsBakedAgain) {
  Write("parts", R"("part/tick": {"layers": [{"wave": "Sine", "hz": 500, "decay": 0.2}]})");
  Write("user", R"("tick": {"layers": [{"use": "part/tick"}]})");
  Write("other", R"("hiss": {"layers": [{"wave": "Noise", "decay": 0.2}]})");
  // Three recipes are written but two are baked: the part counts only through the sound that uses
  // it.
  EXPECT_EQ(BakeAll(), 2);
  EXPECT_EQ(BakeAll(), 0);
  Write("parts", R"("part/tick": {"layers": [{"wave": "Sine", "hz": 700, "decay": 0.2}]})");
  EXPECT_EQ(BakeAll(), 1);
  Write("other", "");
  EXPECT_EQ(BakeAll(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "hiss.wav"));
}

TEST_F(SynthTest, BadRecipesAreRefused) {
  // Stays in place for all cases, so that the score in the last one finds its instrument and fails
  // on the length alone.
  Write("band", R"("instrument/beep": {"layers": [{"wave": "Sine"}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"("a": {"from": "b"})", "a.json:1: \"from\": \"b\": no recipe"},
      {R"("a": {"from": "b"}, "b": {"layers": [{"use": "a"}]})", "made from itself"},
      {R"("a": {"layers": [{"wave": "Sine", "decai": 1}]})", "decai"},
      {R"("a": {"layers": [{"wave": "Sine", "gain": 0}]})", "LUFS"},
      {R"("a": {"score": {"bpm": 90, "order": "A", "sections": {"A": {"chords": "C", "beep": "C4:15 |"}}}})",
       "wrong length"}};
  for (const auto& [recipes, complaint] : cases) {
    Write("a", recipes);
    EXPECT_THAT([&] { BakeAll(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace ink::synth
