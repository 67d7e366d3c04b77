/*
 * Answers the fighters' requests by passing them to the HUD, camera, controls and effects. `Load`
 * binds those parts, and the other methods use them unchecked, so it has to come first. The end of
 * a fight and the offer of a revival are decided here, both guarded by `isEndBattle`.
 */
#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/camera/CameraFxHandle.h"
#include "battle/controls/InputNote.h"
#include "battle/hud/FxSkill.h"
#include "battle/hud/Hub.h"
#include "battle/hud/ShowDamageController.h"
#include "battle/stage/MapInfo.h"
#include "core/match/PlayState.h"
#include "fight/BaseCharacter.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"

// What the fighters ask of the battle, each handed to the part of the scene that does it.
namespace ink {

void InGameManager::Load(TemplateReader& reader) {
  reader.Bind("fxSkill", fxSkill);
  reader.Bind("cameraRig", camera_);
  reader.Bind("gui", gui_);
  reader.Bind("controls", controls_);
  reader.Bind("numbers", numbers_);
}

BaseCharacter* InGameManager::Player() const { return playerP1; }
BaseCharacter* InGameManager::NPC() const { return npcP2; }
// Needs the stage, so `BuildStage` must run before anything asks for the bounds.
MapBounds InGameManager::Bounds() const { return *currentMap; }
FightCamera& InGameManager::GetCamera() { return *camera_; }
FightControls& InGameManager::Controls() { return *controls_; }
FighterHud* InGameManager::Hud(bool isPlayer) { return isPlayer ? gui_->p1Hub : gui_->p2Hub; }

void InGameManager::ShowDamage(int value, Vec2 position, bool isCrit) {
  numbers_->OnShow(value, position, isCrit);
}

void InGameManager::ShowInterface(bool isShow) { isShow ? gui_->OnShowUI() : gui_->OnHideUI(); }

void InGameManager::ShowPushControl(bool isShow) { gui_->pushBtn->SetActive(isShow); }

void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
  // Hiding ignores the side, since both fighters share the one effect.
  if (!isShow) return fxSkill->SetActive(false);
  fxSkill->OnShow(isPlayer, (isPlayer ? playerP1 : npcP2)->currentCharInfo().charId);
}

bool InGameManager::IsHightLightSkill() const { return fxSkill->GetNode().ActiveSelf(); }

// Releases the wait in `InGameGUI::ShowNewEnemy`.
void InGameManager::OnFighterDown() { gui_->startShowDeadOne = true; }

bool InGameManager::OfferRevive() {
  if (isEndBattle || RebornCounter >= sMaxReborn || PlayState::I().gameMode == GameMode::PVP) return false;
  // A start sequence still running would set the fighters going behind the offer. `Reborn` starts
  // a fresh one.
  StopRoutine(startSequence_);
  ViewManager::I().ShowRevive();
  // Counts offers, whether or not they are accepted. With a limit of 1, the first fall finds 0 and
  // gets an offer, and the next finds 1 and is refused.
  ++RebornCounter;
  return true;
}

void InGameManager::ShowNewEnemy() { gui_->ActShowNewEnemy(); }

void InGameManager::EndFight(bool isWin) {
  // `BattleEnd` has its own guard, but without this one a late call would still close the popups
  // of the closing flow.
  if (isEndBattle) return;
  // When both teams fall together the win stands, and the offer of a revival is withdrawn.
  ViewManager::I().OnResetPopup();
  // Sets `isEndBattle` and starts the banners. The next call starts the camera shots, which run
  // alongside them.
  BattleEnd(isWin);
  gui_->ActEndFight(isWin);
}

}  // namespace ink
