/*
 * Checks the parts of a fighter's body one at a time in a running fight: movement against the
 * ground, the stage's edge and the opponent, replayed animations, the hit that an animation event
 * picks, the sound bank and the auras. Tests call a part directly and read the result, or let
 * frames run where the mover or the track needs them. Auras are counted through the fixture's
 * pool.
 */
#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "fight/body/AnimationIndex.h"
#include "fight/body/AudioHandle.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

/// Where a fighter of the common body stands on the test stage: its centre is half its height and a little
/// more above the ground.
constexpr float kStandingY = -27 + 25 + 1.99f;

/// The parts that every fighter carries: its animator, its mover, its sounds and its effects.
class BodyTest : public FightFixture {
 protected:
  /// The source of the fighter's sound in that place of its bank.
  static AudioSource& SourceAt(const BaseCharacter& fighter, int index) {
    // Find gives null for a place without a source, so the caller has to name a place that the
    // bank has filled.
    return *fighter.GetNode()
                .Find(fmt::format("{}_sound_{}", fighter.GetNode().Name(), index))
                ->Get<AudioSource>();
  }
};

TEST_F(BodyTest, TheMoverLiftsWhatSinksAndLetsAJumpRiseFromTheGround) {
  Begin(300);
  player->SetPosition({0, -200});
  Step();
  EXPECT_NEAR(player->Position().y, kStandingY, 0.001f) << "lifted in the same frame";
  EXPECT_TRUE(player->moveHandler->isGrounded());

  player->moveHandler->SetJump(true);
  // The pull to the ground line, which lifts a sunken fighter, must not undo the launch in the
  // same frame.
  Step();
  EXPECT_GT(player->Position().y, kStandingY + 1) << "a launched jump rises from the ground line";
  EXPECT_TRUE(player->moveHandler->isJump());
  EXPECT_FALSE(player->moveHandler->isGrounded());
  EXPECT_TRUE(WaitFor([&] { return player->moveHandler->becameGroundedThisFrame(); }, 2));
  EXPECT_NEAR(player->Position().y, kStandingY, 0.001f);
  EXPECT_EQ(player->moveHandler->jumpForce(), 0);
}

TEST_F(BodyTest, ALungeStopsAtTheOpponentsBodyAndAStepAtTheStagesEdge) {
  // The player starts at x = 0. Two half bodies make 38, so a lunge at an opponent 100 away ends
  // at 100 - 38 = 62. A step away from the opponent, or one too short to touch, is made in full.
  const struct {
    float distance;
    Vec2 step;
    float expectedX;
  } lunges[] = {
      {38, {10, 0}, 0},     // bodies already touch
      {30, {10, 0}, 0},     // and overlap
      {100, {100, 0}, 62},  // stops against the opponent's near side
      {100, {-30, 0}, -30}, {100, {20, 0}, 20},
  };
  for (const auto& [distance, step, expectedX] : lunges) {
    Begin(distance);
    player->moveHandler->moveATK(step);
    EXPECT_NEAR(player->Position().x, expectedX, 0.05f) << distance << " away, step " << step.x;
  }

  Begin(300);
  // The step would end at -520. Half a body, 19, has to stay inside the edge at -500, so both
  // kinds of move stop at -481.
  player->SetPosition({-470, kStandingY});
  player->moveHandler->move({-50, 0});
  EXPECT_NEAR(player->Position().x, -500 + 19, 0.01f) << "a walk ends at the stage's edge";
  player->moveHandler->moveATK({-50, 0});
  EXPECT_NEAR(player->Position().x, -500 + 19, 0.01f);
}

TEST_F(BodyTest, PlayKeepsWhatIsPlayingWhilePlayAnyStartsItAgain) {
  Begin(300);
  FighterAnimator& animator = *player->animator;
  animator.Play(AnimationIndex::BLOCK);
  Wait(0.1f);
  const AnimationState& state = animator.Skeleton().State();
  const float played = state.TrackTime();
  // Without time on the track, neither keeping it nor setting it back to 0 would show.
  ASSERT_GT(played, 0.05f);
  animator.Play(AnimationIndex::BLOCK);
  EXPECT_EQ(state.TrackTime(), played);
  animator.Add(AnimationIndex::BLOCK);
  animator.PlayAny(AnimationIndex::BLOCK);
  EXPECT_EQ(state.TrackTime(), 0);
  EXPECT_EQ(state.Current(), AnimationIndex::BLOCK);
}

TEST_F(BodyTest, AHitEventChoosesTheBlowOfItsAnimationAndArmsTheReach) {
  using enum HitDataIndexName;
  // The number in the name is one less than the blow's: Atk_Combo_0 deals ATK_COMBO_1. The suffix
  // in Atk_Combo_3-Marrick changes nothing, and Atk_Combo_5 counts as a dash. A Step event leaves
  // both the hit and the reach alone.
  const struct {
    std::string_view animation;
    std::string_view event;
    HitDataIndexName expectedHit;
    bool isArmed;
  } events[] = {
      {"Atk_Combo_0", "Hit", ATK_COMBO_1, true},
      {"Atk_Combo_1", "Hit", ATK_COMBO_2, true},
      {"Atk_Combo_3-Marrick", "Hit", ATK_COMBO_4, true},
      {AnimationIndex::ATK_COMBO_1, "Hit", DASH_ATK, true},
      {"Atk_Combo_5", "Hit", DASH_ATK, true},
      {AnimationIndex::SUPER_ATK_DASH, "Hit", SUPER_ATK_PUSH, true},
      {AnimationIndex::COUNTER_PREPARE, "Hit", COUNTER_ATK, true},
      // An animation of its own keeps the hit that its state chose.
      {AnimationIndex::NORMAL_SKILL_0, "Hit", PHI_TIEU, true},
      // These skills deal their own hits.
      {"Skill_Ultimate_Fennow", "Hit", PHI_TIEU, false},
      {"Normal_Skill_Olbrixo2", "Hit", PHI_TIEU, false},
      {"Atk_Combo_0", "Step", PHI_TIEU, false},
  };
  Begin(300);
  AnimationState& state = player->animator->Skeleton().State();
  Node& reach = player->animator->AttackCollier();
  for (const auto& [animation, event, expectedHit, isArmed] : events) {
    // Set back before each event, so that PHI_TIEU and a reach still off mean that the event
    // changed nothing.
    player->SetHitDataIndex(PHI_TIEU);
    reach.SetActive(false);
    state.onEvent(animation, event);
    EXPECT_EQ(player->currentHitDataIndex, expectedHit) << animation << " " << event;
    EXPECT_EQ(reach.ActiveSelf(), isArmed) << animation << " " << event;
  }

  // The dash attacks reach from their first frame; any other start, and every end, disarms.
  state.onStart("Atk_Combo_4");
  EXPECT_TRUE(reach.ActiveSelf());
  EXPECT_EQ(player->currentHitDataIndex, DASH_ATK);
  state.onComplete("Atk_Combo_4");
  EXPECT_FALSE(reach.ActiveSelf());
  // Armed by hand, because the completion above has disarmed it and the check below would pass
  // without the start doing anything.
  reach.SetActive(true);
  state.onStart(AnimationIndex::BLOCK);
  EXPECT_FALSE(reach.ActiveSelf());
}

TEST_F(BodyTest, TheSoundSettingAtTheStartHoldsForTheWholeBattle) {
  DataManager::I().isSoundOn = false;
  Begin(300);
  EXPECT_FALSE(player->audioHandle->PlaySound(SoundIndex::JUMP));
  DataManager::I().isSoundOn = true;
  // Loading the bank again does not take up the changed setting; the next Begin does.
  player->audioHandle->LoadAudio(player->currentPowerData().soundData);
  EXPECT_FALSE(player->audioHandle->PlaySound(SoundIndex::JUMP));
  EXPECT_EQ(player->GetNode().Find(player->GetNode().Name() + "_sound_0"), nullptr);

  Begin(300);
  EXPECT_TRUE(player->audioHandle->PlaySound(SoundIndex::JUMP));
}

TEST_F(BodyTest, TheBankPlaysTheFirstOfTwoSoundsOfOneNameAndFollowsTheListsLength) {
  Begin(300);
  const std::vector<SoundData> twins = {
      {SoundIndex::ATK_1, AudioClip::Get("kitsu/ball")},
      {SoundIndex::HIT_1, AudioClip::Get("kitsu/ball")},
      {SoundIndex::HIT_1, AudioClip::Get("kitsu/ball"), 0.3f},
  };
  AudioHandle& bank = *player->audioHandle;
  bank.LoadAudio(twins);
  // Played twice, because a bank that took turns between the two would reach the second one on the
  // next call.
  for (int play = 0; play < 2; ++play) ASSERT_TRUE(bank.PlaySound(SoundIndex::HIT_1));
  EXPECT_TRUE(SourceAt(*player, 1).IsPlaying());
  EXPECT_FALSE(SourceAt(*player, 2).IsPlaying());
  EXPECT_FALSE(bank.PlaySound(SoundIndex::GROUND_SMASH));

  bank.PauseSound();
  EXPECT_FALSE(SourceAt(*player, 1).IsPlaying());
  bank.ResumeSound();
  EXPECT_TRUE(SourceAt(*player, 1).IsPlaying());

  // HIT_1 was at places 1 and 2, past the end of the new list.
  bank.LoadAudio(std::span(twins).first(1));
  EXPECT_FALSE(bank.PlaySound(SoundIndex::HIT_1)) << "the bank keeps as many sounds as the list has";
  EXPECT_TRUE(bank.PlaySound(SoundIndex::ATK_1));
}

TEST_F(BodyTest, HidingTheChargeAuraAlsoHidesATransformationAura) {
  Begin(300);
  FighterEffectSpam& effects = *player->effectSpam;
  const int before = pool->SpawnedCount();
  effects.ShowAuraTranform(true);
  effects.ShowAura(true);
  EXPECT_EQ(pool->SpawnedCount(), before + 2);
  // Hiding either aura clears both kinds: here the count falls by two, and below the charge aura
  // goes when the transformation's is hidden.
  effects.ShowAura(false);
  EXPECT_EQ(pool->SpawnedCount(), before);
  effects.ShowAura(true);
  effects.ShowAuraTranform(false);
  EXPECT_EQ(pool->SpawnedCount(), before);
}

}  // namespace
}  // namespace ink
