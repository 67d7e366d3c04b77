/*
 * Presents the single-fight modes with a rule text for the chosen mode and difficulty, and leads
 * on to the campaign map. Handlers change currentGameMode or currentDifficult and then call
 * ShowMode, which redraws the labels and markers from those two fields. Money is drawn separately,
 * on entry and whenever an item changes. OnGo passes on the mode alone, while the difficulty stays
 * in this view.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/modes/FightPicker.h"

namespace ink {
namespace {

// The number of values OnDifficultChange steps through, which must match the values of
// GameDifficult, counted from 0.
constexpr int kDifficulties = 4;

/// Shows the four single-fight modes with their rules. Only the campaign can be chosen.
class SelectModeView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("coins/value", txtCoin);
    reader.Bind("gems/value", txtGem);
    reader.Bind("LBL_MODE_NAME", LBL_MODE_NAME);
    reader.Bind("LBL_RULE", LBL_RULE);
    reader.Bind("btnDifficult/label", difficulty_);
    reader.BindAll("imgActive", imgActives);
    reader.Handler("OnSelectMode", &SelectModeView::OnSelectMode);
    reader.Handler("OnDifficultChange", &SelectModeView::OnDifficultChange);
    reader.Handler("OnGo", &SelectModeView::OnGo);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    ShowMode();
  }

  void WalkedIn() override {
    View::WalkedIn();
    PlayMusic(MusicIndex::MENU);
    guidance->OnShow();
    ShowMoney();
  }

  void WalkedOut() override { AudioManager::I().StopMusic(); }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    // The view is switched in the callback handed to the loading cover, not directly by this
    // handler.
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
  }

 private:
  void OnCreate() override {
    // Keeps both amounts current while the screen exists, and WalkedIn draws them anew on each
    // entry.
    DataManager::I().OnItemChange.Subscribe(this, [this] { ShowMoney(); });
  }

  void ShowMoney() const {
    txtCoin->SetNumber(DataManager::I().brell());
    txtGem->SetNumber(DataManager::I().diamond());
  }

  void ShowMode() const {
    // The texts belong to a pair of mode and difficulty, so the table must hold a record for each
    // pair that can be selected here.
    const ConfigGameModeRecord& record = *ConfigDataManager::I().configGameMode.GetRecord(
        ConfigGameMode::KeyOf(currentGameMode, currentDifficult));
    LBL_MODE_NAME->SetKey(record.name);
    LBL_RULE->SetKey(record.rule);
    difficulty_->SetKey(DifficultyKey(currentDifficult));
    // Markers are matched by position to the values of GameMode, so their order in the template
    // has to follow the enum, and at most one is lit.
    for (int mode = 0; Node * marker : imgActives)
      marker->SetActive(mode++ == static_cast<int>(currentGameMode));
  }

  void OnSelectMode(int mode) {
    PlaySound(MenuSoundIndex::CHOOSE);
    // Any other mode returns before currentGameMode changes, so the markers and the rule keep
    // showing the earlier choice and the guidance does not advance.
    if (static_cast<GameMode>(mode) != GameMode::VERSUS)
      return Prompts::Message(Localize("Arcade.ComingSoon"));
    currentGameMode = GameMode::VERSUS;
    ShowMode();
    AdvanceGuidance();
  }

  void OnDifficultChange() {
    PlaySound(MenuSoundIndex::CHOOSE);
    // Steps through the values and wraps round: 0 becomes 1, and 3 becomes (3 + 1) % 4 = 0.
    currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % kDifficulties);
    DataManager::I().SaveGameData();
    ShowMode();
  }

  void OnGo() {
    PlaySound(MenuSoundIndex::CLICK);
    // Written before the switch, so the next screen opens with the mode already set.
    GameManager::I().gameMode = currentGameMode;
    AdvanceGuidance();
    ViewManager::SwitchBehindCover(ViewIndex::SelectMapView);
  }

  Handle<Text> txtCoin;
  Handle<Text> txtGem;
  Handle<Text> LBL_MODE_NAME;
  Handle<Text> LBL_RULE;
  Handle<Text> difficulty_;
  std::vector<Handle<Node>> imgActives;
  GameMode currentGameMode = GameMode::VERSUS;
  GameDifficult currentDifficult = GameDifficult::EASY;
};

}  // namespace

INK_COMPONENT(SelectModeView);

}  // namespace ink
