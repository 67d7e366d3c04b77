/*
 * Shows the result of a fight, works out its coins and offers ways to revive, replay or leave.
 * Setup first takes the amounts from GameManager into the view, and the texts, buttons, animation
 * and sound all follow from them. A watched video can raise those amounts, but they reach the
 * player's account only in Leave. Reviving goes back to the battle without crediting them.
 */
#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/Outcome.h"
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Log.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr std::string_view kLocation = "RewardView";

// The tutorial is tested before the mode, so it leads to the map whatever is being played.
// Survival shares the arcade picker.
ViewIndex NextPicker() {
  if (PlayState::I().isTutorial) return ViewIndex::SelectMapView;
  switch (GameManager::I().gameMode) {
    case GameMode::ARCADE:
    case GameMode::SURVIVAL: return ViewIndex::ArcadeView;
    case GameMode::VERSUS: return ViewIndex::StoryModeView;
    default: return ViewIndex::VersusView;
  }
}

// With no battle present there is nothing to revive, so the answer is no.
bool HasRevivalLeft() {
  const InGameManager* battle = InGameManager::Existing();
  return battle && battle->RebornCounter < InGameManager::sMaxReborn;
}

void Revive() {
  // The counter is what HasRevivalLeft compares with the limit, so each revival, by coins or by
  // video, has to pass through here.
  ++InGameManager::I().RebornCounter;
  InGameManager::I().Reborn();
}

/// The result of an arcade fight or a survival run, over the battle. Its coins are credited on leaving.
class RewardView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Require("bonusWhenLose", bonusWhenLose);
    reader.BindOwn(look_);
    reader.Bind("hero", hero_);
    reader.Bind("coins/value", txtCoin);
    reader.Bind("gems/value", txtGem);
    reader.Bind("reward/value", LBL_REWARD);
    reader.Bind("bonus/value", LBL_BONUS);
    reader.Bind("BTN_REBORN", BTN_REBORN);
    reader.Bind("BTN_REBORN_DIAMOND", BTN_REBORN_DIAMOND);
    reader.Bind("BTN_CONTINUE", BTN_CONTINUE);
    reader.Bind("BTN_REMATCH", BTN_REMATCH);
    reader.Bind("BTN_X2", BTN_X2);
    reader.Bind("BTN_X2/label", txtX2);
    reader.Handler("OnMainMenu", &RewardView::OnMainMenu);
    reader.Handler("OnContinue", &RewardView::OnContinue);
    reader.Handler("OnRematch", &RewardView::OnRematch);
    reader.Handler("OnRebornByCoin", &RewardView::OnRebornByCoin);
    reader.Handler("OnRebornByVideo", &RewardView::OnRebornByVideo);
    reader.Handler("OnX2", &RewardView::OnX2);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    if (InGameGUI::Existing()) InGameGUI::I().HideAll();
    // The view can be shown again after a revival, so the guard in Leave is reset each time.
    changeScene = false;
    // CountCoins must come first: it sets `isPaid_`, which decides the buttons, animation and
    // sound below, and the amounts that ShowCoins prints.
    CountCoins();
    ShowCoins();
    ShowMoney();
    ShowButtons();
    hero_->OnShow(GameManager::I().player);
    look_->Play(isPaid_ ? "Win" : "Lose");
    PlaySound(isPaid_ ? MenuSoundIndex::POPUP_WIN : MenuSoundIndex::POPUP_LOSE);
  }

 private:
  void OnCreate() override {
    // Spending coins on a revival changes the balance while the view exists, so the money texts
    // follow the event.
    DataManager::I().OnItemChange.Subscribe(this, [this] { ShowMoney(); });
  }

  void CountCoins() {
    const GameManager& match = GameManager::I();
    reward = match.GetBrelleReward();
    // A win earns a bonus only when it is perfect, while a loss takes the bonus gathered in the
    // match. The latter survives the next lines only in a survival run with a reward.
    bonus = match.isWin ? (match.isPrefectWin ? Outcome::kPerfectBonus : 0) : match.totalBonus;
    isPaid_ = match.isWin || (match.gameMode == GameMode::SURVIVAL && reward != 0);
    if (!isPaid_) reward = bonus = 0;
    // Doubling comes after the unpaid amounts are cleared, so an unpaid loss stays at 0. A video
    // later doubles again: a reward of 300 becomes 600 here and 1200 after OnX2.
    if (DataManager::I().saveData.buffgold) DoubleCoins();
  }

  void DoubleCoins() {
    reward = SaturatingMultiply(reward, 2);
    bonus = SaturatingMultiply(bonus, 2);
  }

  void ShowCoins() const {
    LBL_REWARD->SetText(FormatText("x{0}", reward));
    LBL_BONUS->SetText(FormatText("x{0}", bonus));
  }

  void ShowMoney() const {
    txtCoin->SetNumber(DataManager::I().brell());
    txtGem->SetNumber(DataManager::I().diamond());
  }

  // There are three layouts. A paid result offers to continue and to double the coins; an unpaid
  // loss with a revival left offers just the revivals; one without offers a rematch and the video
  // for some coins. Without a ready video its revival button stays visible but grey.
  void ShowButtons() const {
    const bool canRevive = !isPaid_ && HasRevivalLeft();
    BTN_REBORN->SetActive(canRevive);
    BTN_REBORN->greyed = !AdsManager::I().IsVideoReady();
    BTN_REBORN_DIAMOND->SetActive(canRevive);
    BTN_CONTINUE->SetActive(isPaid_);
    BTN_REMATCH->SetActive(!isPaid_ && !canRevive);
    BTN_X2->SetActive(!canRevive);
    isPaid_ ? txtX2->SetKey("Arcade.DoubleCoins") : txtX2->SetKey("Arcade.GetCoins", bonusWhenLose);
  }

  /// Claims the coins and leaves the battle, once. `chooseNext` names what follows.
  void Leave(const Action& chooseNext) {
    // std::exchange returns the old value, so the first call goes on and any later one stops here.
    // Without it, a second tap would credit the coins again.
    if (std::exchange(changeScene, true)) return;
    PlaySound(MenuSoundIndex::CLICK);
    DataManager::I().AddBrell(SaturatingAdd(reward, bonus), kLocation);
    // What follows is chosen before the scene changes, so that GameManager is already prepared
    // when the battle is left.
    chooseNext();
    InGameManager::ChangeScene();
  }

  void OnMainMenu() {
    Leave([] { GameManager::I().ClearToMenu(); });
  }

  void OnContinue() {
    Leave([] { GameManager::I().ClearToMenu(NextPicker()); });
  }

  void OnRematch() {
    Leave([] {
      GameManager& match = GameManager::I();
      // A story match is reset by its own method, and the other modes share the general one.
      match.gameMode == GameMode::VERSUS ? match.ResetVernusMatch() : match.ResetNewMatch();
    });
  }

  void OnRebornByCoin() {
    // A balance equal to the price is enough. When it falls short nothing is spent, and the player
    // gets a message and the gem packs.
    if (DataManager::I().brell() < GameConfig::COIN_TO_REBORN) {
      Prompts::Message(Localize("Arcade.NotEnough"));
      return OnShowGemPacks();
    }
    DataManager::I().SpendBrell(GameConfig::COIN_TO_REBORN, kLocation);
    // The result gives way to the blank screen before the fight resumes, or it would still cover
    // the battle.
    ViewManager::SwitchView(ViewIndex::EmptyView);
    Revive();
  }

  void OnRebornByVideo() {
    Log::Info("bat quang cao hoi sinh------------------>>");
    // The blank screen comes up before the video, so a reward can resume the fight directly. A
    // video that earns nothing has to bring the result back, or the player would be left without
    // buttons.
    ViewManager::SwitchView(ViewIndex::EmptyView);
    AdsManager::I().ShowRewardBasedVideo("Reborn", this, [](bool isEarned) {
      isEarned ? Revive() : ViewManager::SwitchView(ViewIndex::RewardView);
    });
  }

  // Changes only the amounts on show, which Leave credits later. After an unpaid loss `bonus` is
  // 0, so it becomes `bonusWhenLose`, while `isPaid_` stays false and the other buttons stay as
  // they are. The button is hidden once a reward is earned, but remains after a video that earned
  // none.
  void OnX2() {
    AdsManager::I().ShowRewardBasedVideo("X2_Win", this, [this](bool isEarned) {
      if (!isEarned) return;
      if (isPaid_) {
        DoubleCoins();
      } else {
        bonus += bonusWhenLose;
      }
      ShowCoins();
      BTN_X2->SetActive(false);
    });
  }

  Handle<Animator> look_;
  Handle<HeroUIManager> hero_;
  Handle<Text> txtCoin;
  Handle<Text> txtGem;
  Handle<Text> LBL_REWARD;
  Handle<Text> LBL_BONUS;
  Handle<Image> BTN_REBORN;
  Handle<Node> BTN_REBORN_DIAMOND;
  Handle<Node> BTN_CONTINUE;
  Handle<Node> BTN_REMATCH;
  Handle<Node> BTN_X2;
  Handle<Text> txtX2;

  // Coins that a video gives after an unpaid loss; the template must supply the number.
  int bonusWhenLose = 0;
  int reward = 0;
  int bonus = 0;
  /// A win, or a lost survival run that has earned something.
  bool isPaid_ = false;
  // True once the player has claimed the coins and is leaving.
  bool changeScene = false;
};

}  // namespace

INK_COMPONENT(RewardView);

}  // namespace ink
