/*
 * Turns touch controls into the fighter's input record and tells the player why a skill was
 * refused. `UpdateInput` branches once: lessons read the controls that `unlocked_` opens, and a
 * normal fight runs the cooldowns first and then checks each skill press against them and the
 * locks. The locks are the `LockInput` components themselves, so what `SetLocks` shows on the
 * buttons is also what `ReadSkillButtons` obeys.
 */
#include "battle/controls/InputNote.h"

#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/controls/LockInput.h"
#include "battle/hud/CoolDownSkill.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Time.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr float kNoticeSeconds = 2;

bool Pressed(std::string_view button) { return TouchControls::GetButtonDown(button); }
bool Held(std::string_view button) { return TouchControls::GetButton(button); }

void ReadPad(FightInput& input) {
  const Vec2 direction = Normalized(TouchControls::Pad());
  input.moveX = direction.x;
  input.moveY = direction.y;
}

}  // namespace

INK_COMPONENT(InputNote);

void InputNote::Load(TemplateReader& reader) {
  reader.Require("txtNoti", txtNoti);
  reader.Bind("Ultra/ULTRA", lockUltra);
  reader.Bind("Zorv/ZORV", lockZorv);
  reader.Bind("Ki/KI", lockKi);
  reader.Bind("Teleport/TELEPORT", lockFlash);
  reader.Bind("Zorv/coolDown", coolDownZorv);
  reader.Bind("Ultra/coolDown", coolDownUltra);
  reader.Bind("notices", notices_);
}

void InputNote::SetLocks(const SkillLocks& locks) {
  // In the tutorial the button follows the fighter's own state, whatever `locks` says about the
  // ultra.
  lockUltra->SetEnable(PlayState::I().isTutorial
                           ? !InGameManager::I().Player()->ultraMoveState->CanEnterState()
                           : locks.lockUltra);
  lockZorv->SetEnable(locks.lockZorv);
  lockKi->SetEnable(locks.lockKi);
  lockFlash->SetEnable(locks.lockFlash);
}

void InputNote::UpdateInput(FightInput& input) {
  // Keys would otherwise reach the fighter through the pause screen.
  if (Time::Scale() == 0) return;
  input.screenTab = Pressed("SCREEN_TAB");
  if (PlayState::I().isTutorial) return ReadLessonInput(input);
  // The cooldowns are advanced below this line, so they stand still while the fight is not on. The
  // fields not yet read keep the values they came with.
  if (!InGameManager::I().isFighting) return;

  coolDownZorv->OnUpdate(Time::Delta());
  coolDownUltra->OnUpdate(Time::Delta());
  ReadPad(input);
  input.attack = Pressed("ATK");
  input.blockPress = Pressed("BLOCK");
  // `BLOCK` is read twice: the press is true as the button goes down, the hold for as long as it
  // stays down.
  input.blockHold = Held("BLOCK");
  input.charge = Held("CHARGE");
  ReadSkillButtons(input);
}

void InputNote::ReadSkillButtons(FightInput& input) {
  const bool kiDown = Pressed("KI");
  const bool teleDown = Pressed("TELEPORT");
  // A press during a cooldown is dropped here and so never counts as refused below: it gives no
  // notice.
  const bool zorvDown = Pressed("ZORV") && !coolDownZorv->Enable();
  const bool ultraDown = Pressed("ULTRA") && !coolDownUltra->Enable();
  input.ki = kiDown && !lockKi->Enable();
  input.teleport = teleDown && !lockFlash->Enable();
  input.zorv = zorvDown && !lockZorv->Enable();
  // `unlockUltra` is an input to this method, set in the record before the call, unlike the fields
  // written around it.
  input.ultra = ultraDown && !lockUltra->Enable() && input.unlockUltra;

  // In the air the strong skills are locked whatever the ki, which is not worth a notice.
  const bool isGrounded = !InGameManager::I().Player()->moveHandler->isJump();
  // A press that differs from its result was stopped by a lock. For the ultra this counts only
  // once it is unlocked; before that the level notice below answers instead, so one press does not
  // bring up both.
  const bool isStrongRefused = zorvDown != input.zorv || (input.unlockUltra && ultraDown != input.ultra);
  if (kiDown != input.ki || teleDown != input.teleport || (isStrongRefused && isGrounded)) {
    ShowNotice("Other.NotEnoughKI");
  }
  if (ultraDown && !input.unlockUltra) ShowNotice("Other.RequireLevel10");
}

void InputNote::ReadLessonInput(FightInput& input) const {
  using enum FightControl;
  // With `Move` closed the pad's fields are not written, whereas the buttons below are set to
  // false when closed.
  if (IsUnlocked(Move)) ReadPad(input);
  input.attack = IsUnlocked(Attack) && Pressed("ATK");
  input.ki = IsUnlocked(Ki) && Pressed("KI");
  input.zorv = IsUnlocked(Zorv) && Pressed("ZORV");
  input.teleport = IsUnlocked(Teleport) && Pressed("TELEPORT");
  input.blockPress = IsUnlocked(Block) && Pressed("BLOCK");
  input.blockHold = IsUnlocked(Block) && Held("BLOCK");
  input.charge = IsUnlocked(Charge) && Held("CHARGE");
  // Neither `unlockUltra` nor the button's lock is asked here, so a lesson can teach the ultra to
  // a hero who has not learnt it.
  input.ultra = IsUnlocked(Ultra) && Pressed("ULTRA");
}

void InputNote::StartZorvCoolDown(float seconds) {
  coolDownZorv->Active(seconds, !PlayState::I().isTutorial);
}

void InputNote::StartUltraCoolDown(float seconds) {
  coolDownUltra->Active(seconds, !PlayState::I().isTutorial);
}

void InputNote::SetIconSkill() {
  const HeroDataRecord& hero = ConfigDataManager::Hero(GameManager::I().player);
  lockZorv->SetFace(Sprites::Get(hero.GetZorvSprite()));
  lockUltra->SetFace(Sprites::Get(hero.GetUltraSprite()));
  // Only stores the flag; the padlock appears or goes at the next `SetLocks`, through
  // `LockInput::SetEnable`.
  lockUltra->isLock = !hero.isUnlockUltra() && !PlayState::I().isTutorial;
}

void InputNote::ShowNotice(std::string_view key) { ShowNoti(Localize(key)); }

void InputNote::ShowNoti(std::string_view noti) {
  Node& notice = txtNoti->Instantiate(notices_);
  Text& text = *notice.GetInChildren<Text>();
  text.SetText(noti);
  // The capture refers to the node, not to the local name, so it holds after this method returns.
  // Each notice has its own timer, and several can be up at once.
  text.Invoke(kNoticeSeconds, [&notice] { notice.Destroy(); });
}

void InputNote::SetUnlocked(FightControl control, bool isUnlocked) {
  // `at` throws on an index past the array, whose length comes from `ChangeHero`: that must stay
  // the last control.
  unlocked_.at(static_cast<size_t>(control)) = isUnlocked;
}

Node& InputNote::NodeOf(FightControl control) {
  // The row of reserves is the one control whose path is not its name.
  const std::string_view id = control == FightControl::ChangeHero ? "p1Hub/ChangeHero" : ToString(control);
  return *InGameGUI::I().GetNode().Find(id);
}

}  // namespace ink
