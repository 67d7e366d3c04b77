/*
 * Provides the parts shared by the single-fight pickers: coins, hero cards, stage and difficulty.
 * Setup prepares the cards and the coin count, and WalkedIn then selects the first stage and shows
 * the difficulty with its reward. The stage is written to GameManager as soon as it changes, but
 * the difficulty stays in the view until StartFight hands it over.
 */
#include "shell/modes/FightPicker.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "shell/modes/FighterList.h"

namespace ink {

std::string DifficultyKey(GameDifficult difficult) { return FormatText("Arcade.{0}", ToString(difficult)); }

void FightPicker::Load(TemplateReader& reader) {
  View::Load(reader);
  reader.Bind("fighterListContent", fighterListContent);
  reader.Bind("header/txtTitle", txtTitleMode);
  reader.Bind("btnShowIAP/value", LBL_BRELLE);
  reader.Bind("imgStage", stageImage_);
  reader.Bind("stageName", stageName);
  reader.Bind("txtMode", txtMode);
  reader.Bind("reward/value", txtReward);
  reader.Bind("objSelectMode", objSelectMode);
  reader.BindAll("objModeActive", objModeActive);
  reader.Handler("OnChangeStage", &FightPicker::OnChangeStage);
  reader.Handler("OnChangeDifficult", &FightPicker::OnChangeDifficult);
  reader.Handler("OnSelectDifficult", &FightPicker::OnSelectDifficult);
}

void FightPicker::OnCreate() {
  // Keeps the count right while the screen is open; Setup sets the first value, since this runs on
  // a change.
  DataManager::I().OnItemChange.Subscribe(this, [this] { LBL_BRELLE->SetNumber(DataManager::I().brell()); });
}

void FightPicker::Setup(const ViewParams* viewParams) {
  View::Setup(viewParams);
  LBL_BRELLE->SetNumber(DataManager::I().brell());
  // This builds the cards on the first visit and clears the highlight on each one, so a derived
  // view must highlight its hero after Setup.
  fighterListContent->CheckUnlockData();
  objSelectMode->SetActive(false);
}

void FightPicker::WalkedIn() {
  View::WalkedIn();
  // Every visit starts from stage 0, whereas `currentDifficult` keeps the last choice. The call is
  // virtual, so an override of SelectStage runs here too.
  SelectStage(0);
  ShowDifficulty();
}

void FightPicker::WalkedOut() { AudioManager::I().StopMusic(); }

void FightPicker::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchBehindCover(ViewIndex::MenuView);
}

void FightPicker::SelectStage(int stage) {
  GameManager::I().map = stage;
  stageImage_->SetSprite(FormatText("thumbs/stage{0}", stage));
  // A stage bears the name of the chapter that first visits it.
  stageName->SetKey(FormatText("Map.Chapter{0}", stage + 1));
}

void FightPicker::OnChangeStage() {
  PlaySound(MenuSoundIndex::CLICK);
  // GameManager's `map` is the one record of the current stage. The remainder wraps the last stage
  // to the first: with 5 stages, 4 is followed by 0.
  SelectStage((GameManager::I().map + 1) % ConfigDataManager::I().configBattleMap.Count());
}

void FightPicker::OnChangeDifficult() {
  objSelectMode->SetActive(true);
  // A marker's position is compared with the enum's value, so the markers in the template must
  // stand in the order of GameDifficult.
  for (int dif = 0; Node * marker : objModeActive)
    marker->SetActive(dif++ == static_cast<int>(currentDifficult));
}

void FightPicker::OnSelectDifficult(int dif) {
  // `dif` comes from the template and is cast unchecked, so it has to be a valid GameDifficult
  // value.
  currentDifficult = static_cast<GameDifficult>(dif);
  objSelectMode->SetActive(false);
  ShowDifficulty();
}

// The reward depends on both the game mode and the difficulty, so the mode must be set before the
// picker opens. A pair without a record shows the same unknown amount as survival.
void FightPicker::ShowDifficulty() const {
  txtMode->SetKey(DifficultyKey(currentDifficult));
  const GameMode mode = GameManager::I().gameMode;
  const ConfigGameModeRecord* record =
      ConfigDataManager::I().configGameMode.GetRecord(ConfigGameMode::KeyOf(mode, currentDifficult));
  // A survival run pays by how far it gets.
  txtReward->SetText(mode == GameMode::SURVIVAL || !record ? "x???" : FormatText("x {0}", record->reward));
}

void FightPicker::StartFight() const {
  PlaySound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  // The difficulty must reach the match before either path goes on. A trial fight skips the
  // booster dialog.
  match.gameDifficult = currentDifficult;
  match.gameMode == GameMode::TRANING ? match.OnPlay() : DialogManager::Show(DialogIndex::BoosterDialog);
}

}  // namespace ink
