/*
 * Sets up and drives the player's fighter. Each frame it sends the skill locks to the controls,
 * reads the input and lets the current state act on it. Hits go through the training, tutorial and
 * blocking rules before they lower the health, and a defeat ends the fight once no revive is
 * offered.
 */
#include "fight/PlayerControl.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterMoveController2D.h"
#include "fight/states/PlayerSkillStates.h"
#include "fight/states/PlayerStates.h"
#include "platform/base/Saturate.h"
#include "platform/system/Device.h"

namespace ink {
namespace {

constexpr float kKiPerComboHit = 1;
constexpr int kBoostedSurvivalHp = 2;

}  // namespace

INK_COMPONENT(PlayerControl);

void PlayerControl::InitFighter(std::span<const int> charIds, bool isHero) {
  BaseCharacter::InitFighter(charIds, isHero);
  GameManager& match = GameManager::I();
  if (trainingMode) SetKI(MaxKI());
  // Health left from the run so far replaces the fresh value: 300 with the booster becomes 600. At
  // 0 or less the health from the base set-up stands.
  if (match.gameMode == GameMode::SURVIVAL && match.currentHP > 0) {
    ResetHP(SaturatingMultiply(match.currentHP, match.BoostHp ? kBoostedSurvivalHp : 1));
  }
  // Cleared after the booster has been read above, and whatever the mode, so neither carries over
  // to the next set-up.
  match.BoostHp = match.BoostKi = false;
}

void PlayerControl::MakeFSM() {
  idleState = std::make_unique<PlayerIdleState>(*this);
  moveState = std::make_unique<PlayerMoveState>(*this);
  for (size_t step = 0; step < atkComboState.size(); ++step) {
    atkComboState[step] = std::make_unique<PlayerAtkComboState>(*this, step);
  }
  dashState = std::make_unique<PlayerDashState>(*this);
  blockState = std::make_unique<PlayerBlockState>(*this);
  counterState = std::make_unique<PlayerCounterState>(*this);
  chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(*this);
  normalMoveState = std::make_unique<PlayerNormalMoveState>(*this);
  ultimateMoveState = std::make_unique<PlayerUltimateMoveState>(*this);
  ultraMoveState = std::make_unique<PlayerUltraMoveState>(*this);
  superMoveState = std::make_unique<PlayerSuperMoveState>(*this);
  hitNormalState = std::make_unique<PlayerHitNormalState>(*this);
  hitHardState = std::make_unique<PlayerHitHardState>(*this);
  deadState = std::make_unique<PlayerDeadState>(*this);
  winState = std::make_unique<PlayerWinState>(*this);
}

void PlayerControl::SwitchChar(int id) {
  // Compared before the switch, because afterwards currentChar may already equal id.
  const bool isAnother = id != currentChar;
  BaseCharacter::SwitchChar(id);
  Arena::I().Controls().SetIconSkill();
  inputCtr.unlockUltra = ConfigDataManager::Hero(currentCharInfo().charId).isUnlockUltra();
  if (isAnother && PlayState::I().isTutorial) PlayState::I().isChangeHero = true;
}

void PlayerControl::Update() {
  if (!_oppenent) return;
  UpdateInputNote();
  // Held buttons and the direction survive this, which is why the direction is zeroed separately
  // below.
  inputCtr.ForgetPresses();
  // The pad is not read between two opponents, and its last direction would run away with the hero.
  if (!Arena::I().isFighting) inputCtr.moveX = inputCtr.moveY = 0;
  Arena::I().Controls().UpdateInput(inputCtr);
  RunState();
}

void PlayerControl::UpdateInputNote() const {
  // Once either fighter is dead the buttons keep their last locks.
  if (isDead() || Opponent().isDead()) return;
  const bool isAirborne = moveHandler->isJump();
  // In the air the ultra and ultimate moves are locked, while the ki blast and the dash depend on
  // their states alone.
  Arena::I().Controls().SetLocks({
      .lockUltra = !ultraMoveState->CanEnterState() || !inputCtr.unlockUltra || isAirborne,
      .lockZorv = !ultimateMoveState->CanEnterState() || isAirborne,
      .lockKi = !normalMoveState->CanEnterState(),
      .lockFlash = !dashState->CanEnterState(),
  });
}

void PlayerControl::OnGetHit(const HitData& hit, Vec2 position) {
  BaseCharacter::OnGetHit(hit, position);
  if (hit.hitDirection != HitDirection::None) Vibrate();
}

void PlayerControl::OnGetDame(const HitData& hit, bool isHitBlock) {
  if (trainingMode || !Arena::I().isFighting) return;
  // The hit that crosses the half still lands in full: from 500 of 1000 a hit of 80 leaves 420,
  // and the next takes nothing.
  if (PlayState::I().isTutorial && HP() < MaxHP() / 2) return;
  const float damage = static_cast<float>(hit.getDamage_NPC()) * (isHitBlock ? kBlockedShare : 1);
  SetHP(SaturatingSubtract(HP(), TruncateToInt(std::max(damage, 1.0f))));
}

void PlayerControl::ReportDefeat() {
  Arena& arena = Arena::I();
  // While a revive can be offered the result stays open, with neither EndFight nor OnWin called.
  if (arena.OfferRevive()) return;
  arena.EndFight(false);
  Opponent().OnWin();
}

void PlayerControl::RecoveryKI() { GainKI(kKiPerComboHit); }

void PlayerControl::Vibrate() {
  if (DataManager::I().isVibrateOn) Device::HapticPulse();
}

}  // namespace ink
