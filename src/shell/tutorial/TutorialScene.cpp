/*
 * Runs the tutorial as one coroutine that awaits a routine for each group of lessons in a fixed
 * order. Each lesson opens its control with UnlockUIObj, waits for the player's input or for a
 * state of the fight, and closes it with LockUIObj; these two also drive the LessonCard. The
 * opponent stays in training except while it attacks in the block lesson, and is released for the
 * free fight at the end. PlayState carries the tutorial flags to the rest of the game.
 */
#include "battle/InGameManager.h"
#include "battle/controls/InputNote.h"
#include "core/match/PlayState.h"
#include "fight/NpcControl.h"
#include "fight/PlayerControl.h"
#include "fight/ai/AIControl.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/system/Prefs.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "shell/tutorial/LessonCard.h"

namespace ink {
namespace {

using enum FightControl;

/// The guidance that awaits the player in the menus.
constexpr std::array kGuidance{"DailyGift",     "SelectModeView", "SelectLevelView",
                               "StoryModeView", "BoosterDialog",  "SelectMapView",
                               "Epickey",       "MenuView",       "tutorial_campaign"};

// Hidden at the start and given back at the end. Each one needs a lesson, because only UnlockUIObj
// brings its scale back from 0. ChangeHero is not among them.
constexpr std::array kControls{Move, Attack, Block, Ki, Teleport, Charge, Zorv, Ultra};
constexpr int kComboPresses = 3;
constexpr float kKiAfterBlast = 50;
constexpr float kChargeSeconds = 1.5f;
constexpr float kBeamSeconds = 2;
constexpr float kSwitchSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kLockedOpacity = 0.45f;

// Fetched anew on each call, so a waiting routine reads the fighter who is in play at that moment.
// The cast is unchecked: the player must be a PlayerControl.
PlayerControl& Player() { return static_cast<PlayerControl&>(*InGameManager::I().Player()); }
NpcControl& Npc() { return static_cast<NpcControl&>(*InGameManager::I().NPC()); }
bool IsNpcIdle() { return Npc().stateID() == StateID::IdleStateID; }

/// The guided fight of the first launch. The controls are opened one at a time against an opponent who keeps
/// still; after the last lesson the fight starts afresh as an ordinary one. Attribute: `targetMoveDistance`,
/// how near the first lesson has the player walk.
class TutorialScene : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("targetMoveDistance", targetMoveDistance);
    reader.Bind("objLock", objLock);
    reader.Bind("objAlert", objAlert);
    reader.Bind("objTargetNPC", objTargetNPC);
  }

 private:
  void OnCreate() override {
    PlayState& play = PlayState::I();
    play.isTutorial = play.isTutorialUI = true;
    play.isChangeHero = false;
    for (const char* key : kGuidance) TutorialView1::Schedule(key);
    // One save after the loop covers all the scheduled keys.
    Prefs::Save();
  }

  void OnStart() override {
    for (const FightControl control : kControls) InputNote::NodeOf(control).SetScale(0);
    StartRoutine(Lessons());
  }

  // Also clears both flags when the scene is left in the middle of a lesson.
  void OnDisable() override { PlayState::I().isTutorial = PlayState::I().isTutorialUI = false; }

  Routine Lessons() {
    // The fighters are first touched after this wait.
    co_await Until([] { return InGameManager::I().isFighting; });
    FirebaseAnalyticsManager::I().tutorial_begin();
    Npc().SetTraining(true);
    co_await TeachMove();
    co_await TeachAttack();
    co_await TeachBlock();
    co_await TeachKi();
    co_await TeachStrongSkills();
    co_await TeachSwitch();
    co_await StartFreeFight();
  }

  Routine TeachMove() {
    UnlockUIObj(Move);
    objTargetNPC->SetWorldPosition(Npc().Position());
    objTargetNPC->SetActive(true);
    // A player who already stands near enough must still move the pad before the distance counts.
    co_await Until([] { return !Player().inputCtr.IsPadCentred(); });
    co_await Until([this] { return Player().GetOpDistance() <= targetMoveDistance; });
    // Clears the direction the player may still be holding, so that it does not carry on into the
    // next lesson.
    Player().inputCtr.moveX = Player().inputCtr.moveY = 0;
    objTargetNPC->SetActive(false);
    LockUIObj(Move);
  }

  Routine TeachAttack() {
    UnlockUIObj(Attack);
    // Press lets a frame go by before it reads, so the three presses are taken from three
    // different frames.
    for (int presses = 0; presses < kComboPresses; ++presses) co_await Press(&FightInput::attack);
    LockUIObj(Attack);
  }

  Routine TeachBlock() {
    UnlockUIObj(Block);
    // The attack is ordered only when the player is already blocking and the opponent is free to
    // begin.
    co_await Until([] { return Player().stateID() == StateID::BlockStateID && IsNpcIdle(); });
    Npc().SetTraining(false);
    Npc().aiControl->ForceChangeTask(TaskIndex::WantToAtk);
    // Waits for the opponent to leave idle first. Without this, the wait for idle below would be
    // over at once, before any attack had been seen.
    co_await Until([] { return !IsNpcIdle(); });
    // Training goes back on while the attack is under way, so that the opponent keeps still again
    // afterwards.
    Npc().SetTraining(true);
    co_await Until(IsNpcIdle);
    LockUIObj(Block);
  }

  Routine TeachKi() {
    UnlockUIObj(Ki);
    co_await Press(&FightInput::ki);
    // The press alone does not end the lesson: with a ki of 49 it goes on waiting, with 50 it
    // moves on to the teleport.
    co_await Until([] { return Player().KI() >= kKiAfterBlast; });
    LockUIObj(Ki);

    UnlockUIObj(Teleport);
    co_await Press(&FightInput::teleport);
    LockUIObj(Teleport);

    UnlockUIObj(Charge);
    co_await Press(&FightInput::charge);
    // Leaves the control open for another 1.5 seconds after the press, so the player has time to
    // charge.
    co_await Seconds(kChargeSeconds);
    LockUIObj(Charge);
  }

  Routine TeachStrongSkills() {
    UnlockUIObj(Zorv);
    co_await Press(&FightInput::zorv);
    LockUIObj(Zorv);
    co_await Seconds(kBeamSeconds);

    // The press must not be lost in a beam that is still running.
    co_await Until([] { return !Player().isStrongSkill; });
    UnlockUIObj(Ultra);
    co_await Press(&FightInput::ultra);
    LockUIObj(Ultra);
    co_await Until([] { return Player().stateID() != StateID::UlTraMoveStateID; });
  }

  Routine TeachSwitch() {
    UnlockUIObj(ChangeHero);
    // Cleared just before the wait, so that only a switch made from now on ends the lesson.
    PlayState::I().isChangeHero = false;
    co_await Until([] { return PlayState::I().isChangeHero; });
    LockUIObj(ChangeHero);
    co_await Seconds(kSwitchSeconds);
  }

  Routine StartFreeFight() {
    UnlockAll();
    Npc().SetTraining(false);
    objLock->SetActive(false);
    objAlert->SetActive(true);
    co_await InGameManager::I().IEStartGame();
    objAlert->SetActive(false);
    // Only the tutorial's interface ends here; isTutorial stays set until OnDisable.
    PlayState::I().isTutorialUI = false;
  }

  /// Ends on the next frame in which the player gives that input.
  static Routine Press(bool FightInput::*input) {
    do {
      co_await NextFrame();
    } while (!(Player().inputCtr.*input));
  }

  // The card needs a lesson for every control passed in, nine in all with ChangeHero, or Present
  // throws.
  void UnlockUIObj(FightControl control) const {
    InputNote::I().SetUnlocked(control, true);
    Tween::Scale(InputNote::NodeOf(control), Vec2(1), kPopSeconds).SetEase(Ease::OutBack);
    objLock->Present(control);
  }

  void LockUIObj(FightControl control) const {
    InputNote::I().SetUnlocked(control, false);
    // UnlockAll restores the opacity of kControls alone, so ChangeHero would stay dim if it were
    // faded here.
    if (control != ChangeHero) InputNote::NodeOf(control).SetOpacity(kLockedOpacity);
    objLock->Pass();
  }

  static void UnlockAll() {
    for (const FightControl control : kControls) {
      InputNote::I().SetUnlocked(control, true);
      InputNote::NodeOf(control).SetOpacity(1);
    }
  }

  float targetMoveDistance = 0;
  Handle<LessonCard> objLock;
  Handle<Node> objAlert;
  Handle<Node> objTargetNPC;
};

}  // namespace

INK_COMPONENT(TutorialScene);

}  // namespace ink
