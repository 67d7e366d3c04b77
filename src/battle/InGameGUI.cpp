/*
 * Drives what a battle shows over the fight: the banners, the pause button and the wait for a new
 * challenger. Timed sequences are routines that other code starts, so they run beside the fight
 * and beside each other. Pausing splits by mode, since PVP toggles a popup of its own while the
 * other modes halt the battle and switch to the pause view. `startShowDeadOne` is the signal that
 * a fallen fighter has landed, and it is set from outside.
 */
#include "battle/InGameGUI.h"

#include "battle/InGameManager.h"
#include "battle/hud/Hub.h"
#include "core/config/GameConfig.h"
#include "core/match/PlayState.h"
#include "core/time/TimeText.h"
#include "gui/Popup.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/effects/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr float kKnockOutDelay = 1;
constexpr float kKnockOutSeconds = 2;
constexpr float kChallengerDelay = 1;

}  // namespace

INK_COMPONENT(InGameGUI);

void InGameGUI::Load(TemplateReader& reader) {
  reader.Bind("p1Hub", p1Hub);
  reader.Bind("p2Hub", p2Hub);
  reader.Bind("skePlay", skePlay);
  reader.Bind("objTime", objTime);
  reader.Bind("txtTime", txtTime);
  reader.Bind("winImg", winImg);
  reader.Bind("loseImg", loseImg);
  reader.Bind("menuBtn", menuBtn);
  reader.Bind("pushBtn", pushBtn);
  reader.Bind("tfControl", tfControl);
  reader.BindAll("tfAllUI", tfAllUI);
  reader.Bind("popups", popups_);
  reader.Handler("OnPause", &InGameGUI::OnPause);
}

void InGameGUI::OnStart() {
  objTime->SetActive(PlayState::I().gameMode == GameMode::EVENT_HELVIK);
  txtTime->SetText(TimeText::ComponentClock(TimeSpan::FromSeconds(GameConfig::EVENT_HELVIK_PLAY_TIME)));
}

void InGameGUI::Update() {
  // The key reaches the pause button only where a finger could.
  if (!Input::BackPressed() || !menuBtn->IsActive() || Time::Scale() == 0) return;
  if (GlobalGUI::I().IsCovered() || DialogManager::IsAnyShown()) return;
  // The press is consumed after every check has passed, so one made under a cover or dialog is not
  // used up here.
  if (Input::ConsumeBack()) OnPause();
}

void InGameGUI::ReadyFX() {
  PlaySound(MenuSoundIndex::FIGHT);
  skePlay->Play("fight");
}

void InGameGUI::PrepareBanners() const {
  skePlay->GetNode().ForEachInChildren<Text>([this](const Text& text) {
    // The animation scales the letters, so the range is turned into screen pixels: at 2 pixels a
    // unit, scales of 1 to 3 prepare sizes from 2 to 6.
    const auto [least, most] = skePlay->WorldScaleRange(text.GetNode());
    const float pixels = Screen::PixelsPerCanvasUnit();
    text.Prepare(pixels * least, pixels * most);
  });
}

Routine InGameGUI::WinFX() { return ResultFX(true); }
Routine InGameGUI::LoseFX() { return ResultFX(false); }

// The result appears 1 + 2 = 3 seconds in. `ShowLoserThenWinner`, started in the same call of
// `EndFight`, hides it after its two shots of 3 seconds, so it stays for about 3.
Routine InGameGUI::ResultFX(bool isWin) {
  co_await Seconds(kKnockOutDelay);
  PlaySound(MenuSoundIndex::KO);
  skePlay->Play("ok");
  co_await Seconds(kKnockOutSeconds);
  PlaySound(isWin ? MenuSoundIndex::YOU_WIN : MenuSoundIndex::YOU_LOSE);
  (isWin ? winImg : loseImg)->SetActive(true);
}

void InGameGUI::HideAll() {
  winImg->SetActive(false);
  loseImg->SetActive(false);
}

void InGameGUI::OnPause() {
  // Once the end is decided, a pause would interrupt the closing flow.
  if (PlayState::I().isTutorial || InGameManager::I().isEndBattle) return;
  if (PlayState::I().gameMode == GameMode::PVP) return TogglePvpPause();
  // At once, so that the fight cannot be decided while the screen is on its way in.
  InGameManager::I().OnPause();
  ViewManager::SwitchView(ViewIndex::PauseView);
}

void InGameGUI::TogglePvpPause() {
  // A handle to a popup that no longer runs counts as closed, so the next press opens a new one.
  if (!pausePVP || !pausePVP->IsRunning()) {
    pausePVP = OpenPopup("PopupPausePvp");
  } else {
    pausePVP->GetNode().Destroy();
  }
}

Popup* InGameGUI::OpenPopup(std::string_view name) const {
  // The template is checked before `Create`, so callers must be ready for null.
  if (const std::string path = "ui/Popup/" + std::string(name); !Template::Exists(path)) {
    Log::Error("[InGameGUI] Not found {}", path);
    return nullptr;
  }
  Popup& popup = Popup::Create(name, *popups_);
  popup.Show();
  return &popup;
}

void InGameGUI::ScaleAllUI(float scale) const {
  if (PlayState::I().isTutorialUI) return;
  // Scale leaves the active flags alone, so a part that was switched off stays off when the scale
  // returns to 1.
  for (Node* part : tfAllUI) part->SetScale(scale);
}

void InGameGUI::ActShowNewEnemy() {
  // Cleared before the routine starts, or the landing of an earlier fighter would end the wait at
  // once.
  startShowDeadOne = false;
  StartRoutine(ShowNewEnemy());
}

// Holds the camera on the fallen opponent until `OnFighterDown` reports the landing, then waits
// one more second before the next opponent is made.
Routine InGameGUI::ShowNewEnemy() {
  InGameManager::I().GetCamera().ShowP2(0);
  co_await Until([this] { return startShowDeadOne; });
  co_await Seconds(kChallengerDelay);
  InGameManager::I().CreateNewNpcEnemy();
}

}  // namespace ink
