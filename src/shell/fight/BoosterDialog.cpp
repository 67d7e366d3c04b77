/*
 * Settles a fight before it starts and then sends the player into it. Setup picks the record that
 * says where the dialog was opened from, and WalkIn draws the title, preview and cost from that
 * record and from GameManager's mode and difficulty. A tap on a difficulty goes through
 * CheckButtonDif again, so the preview and the cost follow it. OnNext checks for a hero and for
 * lives, takes the lives, hides the dialog and branches on the record. The chosen difficulty and
 * the booster flags live in GameManager, outside the dialog, so they outlast it unless they are
 * put back.
 */
#include <optional>

#include "battle/InGameManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/UI2DManager.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/effects/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "shell/fight/BoosterDialogParams.h"
#include "shell/fight/Boosters.h"
#include "shell/fight/FightTitle.h"
#include "shell/fight/LevelPreview.h"
#include "shell/modes/Campaign.h"

namespace ink {
namespace {

using EType = BoosterDialogParams::EType;
using Campaign::kEasy;
using Campaign::kHard;

// Lives taken for a fight. The first two are the campaign's, by difficulty; CheckButtonDif picks
// among all four.
constexpr int kEasyLives = 5;
constexpr int kHardLives = 7;
constexpr int kTournamentLives = 9;
constexpr int kEventLives = 5;
constexpr Color kUnchosen{0.5f, 0.5f, 0.5f, 1.0f};

// Deals the same three opponents into a new order, each drawn once. With 4, 7 and 9, drawing index
// 1 gives 7 and leaves 4 and 9; drawing index 1 again gives 9, and 4 takes the last place. The
// range shrinks with the list, so the index stays inside it.
void ShuffleOpponents() {
  GameManager& game = GameManager::I();
  std::vector<int> left{game.npc, game.npc2, game.npc3};
  const auto draw = [&left] {
    const auto drawn = left.begin() + Random::Range(0, static_cast<int>(left.size()));
    const int id = *drawn;
    left.erase(drawn);
    return id;
  };
  game.npc = draw();
  game.npc2 = draw();
  game.npc3 = left.front();
}

/// Stands between choosing a fight and the versus screen: its cost in lives, its rewards, its difficulty and
/// the boosters. From a fight's result it leads on by way of the Main scene.
class BoosterDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("preview", preview_);
    reader.Bind("txtTitle", txtLevel);
    reader.Bind("difficulty", difficulty_);
    reader.Bind("btnEasy", btnEasy);
    reader.Bind("btnHard", btnHard);
    reader.Bind("objEasySelected", objEasySelected);
    reader.Bind("objHardSelected", objHardSelected);
    reader.Bind("skeletonLockHard", skeletonLockHard);
    reader.Bind("btnPlay", btnPlay);
    reader.Bind("txtPlay", playLabel_);
    reader.Bind("txtLifeSpend", txtLifeSpend);
    reader.Bind("boosterDMG/caption", txtBoosterDMG);
    reader.Bind("boosterHP/caption", txtBoosterHp);
    // Both lists must follow the order of kBoosterTypes, because UpdateUI walks all three with one
    // index.
    reader.BindAll("objButton", objButtons);
    reader.BindAll("objTick", objTicks);
    reader.Bind("guidance", guidance_);
    reader.Handler("OnBack", &BoosterDialog::OnBack);
    reader.Handler("OnNext", &BoosterDialog::OnNext);
    reader.Handler("OnBtnDif", &BoosterDialog::OnBtnDif);
    reader.Handler("AdsBoost", &BoosterDialog::AdsBoost);
  }

  // Difficulty starts at easy on each opening. A record from another scene is dropped before the
  // new one is looked at, so it can't steer a fight chosen in this one. Within a scene the old
  // record stays, which lets the dialog come back from the booster shop, which passes none, and
  // still know that it is a replay or a next level.
  void Setup(const DialogParams& dialogParams) override {
    GameManager::I().dif = kEasy;
    isConfirmed_ = false;
    if (std::exchange(currentScene, Scenes::Current()) != Scenes::Current()) _params.reset();
    if (const auto* given = dialogParams.As<BoosterDialogParams>()) _params = *given;
    UpdateUI();
    txtBoosterDMG->SetText(FormatText(kDamageCaption, kBoosterPercent));
    txtBoosterHp->SetText(FormatText(kHealthCaption, kBoosterPercent));
    CheckPlay();
  }

  // Relies on Setup having settled the record and the difficulty, since the title, the button's
  // label and the cost all come from them.
  void WalkIn() override {
    BaseDialog::WalkIn();
    txtLevel->SetText(FightTitle(Level(), Map()));
    playLabel_->SetKey(IsBackToWorldMap() ? "Common.Continue" : "Common.Fight");
    CheckButtonDif();
    if (IsCampaign()) skeletonLockHard->Play(IsHardOpen() ? "unlock" : "idle");
  }

  void OnShown() override { guidance_->OnShow(); }

  // Playing without a record goes straight on to the versus screen, over the arena's backdrop, which the
  // screen under this one need not show: its pictures are readied meanwhile, a few a frame, so that the
  // versus screen's first frame does not make them all.
  void Update() override {
    if (!_params && UI2DManager::Existing()) UI2DManager::I().Foresee(UI2D::ARCADE);
  }

  // Here rather than in OnBack, which the back key passes by.
  void WalkOut() override {
    // The difficulty is shared through GameManager, so a choice that was never confirmed would
    // otherwise leak into whatever reads it next.
    if (!isConfirmed_) GameManager::I().dif = kEasy;
  }

 private:
  static bool IsCampaign() { return GameManager::I().gameMode == GameMode::VERSUS; }
  bool Is(EType type) const { return _params && _params->eType == type; }
  bool IsBackToWorldMap() const { return Is(EType::NEXT) && _params->isBackToWorldMap; }
  // Hard opens level by level: this same level must have been completed on easy.
  bool IsHardOpen() const { return DataManager::I().GetCompletedLevel(Level(), kEasy, Map()); }

  // A win has moved the cursor on already, so a replay names its own level.
  int Level() const {
    // A negative cursor is read as the first level, since the preview and the title count from
    // zero.
    return std::max(Is(EType::REPLAY) ? _params->PrevLevel : PlayState::I().LevelSelected(), 0);
  }
  int Map() const { return std::max(Is(EType::REPLAY) ? _params->PrevMap : PlayState::I().MapSelected(), 0); }

  // For each booster exactly one of the two shows: the button while it is off, the tick once it is
  // on.
  void UpdateUI() const {
    for (size_t i = 0; i < kBoosterTypes.size(); ++i) {
      objButtons.at(i)->SetActive(!BoosterFlag(kBoosterTypes[i]));
      objTicks.at(i)->SetActive(BoosterFlag(kBoosterTypes[i]));
    }
  }

  void CheckPlay() {
    const GameManager& game = GameManager::I();
    // A negative id is an empty place, so one hero in any of the three is enough.
    _canPlay = game.player >= 0 || game.player2 >= 0 || game.player3 >= 0;
    btnPlay->SetSprite(_canPlay ? "ui/button_gold" : "ui/button_grey");
  }

  // Redraws all that depends on the difficulty. Both tap and opening come through here, so the
  // highlight, the preview and the cost can't drift apart.
  void CheckButtonDif() {
    const GameManager& game = GameManager::I();
    const bool isHard = game.dif == kHard;
    difficulty_->SetActive(IsCampaign());
    btnEasy->color = isHard ? kUnchosen : Color::White();
    btnHard->color = isHard ? Color::White() : kUnchosen;
    objEasySelected->SetActive(!isHard);
    objHardSelected->SetActive(isHard);
    IsCampaign() ? preview_->ShowLevel(Level(), Map()) : preview_->ShowTeams();

    // At most one of these applies, as each tests a different mode. A campaign fight on hard sets
    // 7, and going back to easy sets 5 again.
    if (IsCampaign()) LifeSpend = isHard ? kHardLives : kEasyLives;
    if (game.gameMode == GameMode::TOURNAMENT) LifeSpend = kTournamentLives;
    if (game.gameMode == GameMode::EVENT_HELVIK) LifeSpend = kEventLives;
    txtLifeSpend->SetNumber(Cost());
  }

  // What is really charged, and what the label shows. LifeSpend itself is left alone when the way
  // back to the map is free.
  int Cost() const { return IsBackToWorldMap() ? 0 : LifeSpend; }

  void OnBtnDif(int dif) {
    // Tapping the current choice does nothing, and neither does hard while it is locked.
    if (GameManager::I().dif == dif || (dif == kHard && !IsHardOpen())) return;
    GameManager::I().dif = dif;
    CheckButtonDif();
  }

  void AdsBoost(int boostType) {
    PlaySound(MenuSoundIndex::CLICK);
    const BoosterType type = kBoosterTypes.at(static_cast<size_t>(boostType));
    // The reward arrives in a callback, and a video that did not earn it changes nothing. The flag
    // is set before UpdateUI, which reads it to swap the button for the tick.
    AdsManager::I().ShowRewardBasedVideo("BuyBooster", this, [this, type](bool isEarned) {
      if (!isEarned) return;
      BoosterFlag(type) = true;
      DataManager::I().SaveGameData();
      UpdateUI();
    });
  }

  void OnBack() {
    PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
  }

  // The checks come before anything is spent, so a refused tap costs nothing.
  void OnNext() {
    guidance_->OnNextTutorial();
    if (!_canPlay) return Prompts::Message(Localize("Map.NoHero"));
    PlaySound(MenuSoundIndex::CLICK);
    LifeSystemTask& lives = CurrentUser::main().lifeSystem;
    // Having exactly the cost is enough. With 5 lives, an easy campaign fight goes ahead and
    // leaves 0, while a hard one at 7 opens the lives popup instead.
    if (lives.LifeCurrent() < Cost()) return DialogManager::Show(DialogIndex::PopupLife);
    if (Cost() > 0) lives.AddLife(-Cost());
    if (FirebaseAnalyticsManager::instance().remote.isSpamAds()) AdsManager::I().ShowIS("BoosterDialog");
    // Must be set before the dialog hides, or WalkOut would take the closing for a refusal and put
    // a hard fight back to easy.
    isConfirmed_ = true;
    DialogManager::Hide(this);

    if (!_params) {
      Log::Info("no ads");
      GameManager::I().OnPlay();
    } else if (!Is(EType::WORLDMAP)) {
      // The opponents, level and match are settled before the scene changes, as the choice is
      // handed on through the shared game state.
      ChooseWhatFollows();
      InGameManager::ChangeScene();
      ViewManager::I().OnResetPopup();
    }
  }

  // Prepares the shared state for the scene that follows. The way back to the map returns early,
  // with no opponents chosen and no match reset.
  void ChooseWhatFollows() const {
    GameManager& game = GameManager::I();
    if (IsBackToWorldMap()) return game.ClearToMenu(ViewIndex::SelectMapView);
    if (Is(EType::REPLAY)) {
      // A replay keeps its three opponents and only changes their order, while a next level is
      // given its own. The cursor is then set back to the level being replayed.
      ShuffleOpponents();
      PlayState::I().LevelSelected() = _params->PrevLevel;
      PlayState::I().MapSelected() = _params->PrevMap;
    } else {
      game.SetNPCThisLevel();
    }
    IsCampaign() ? game.ResetVernusMatch() : game.ResetNewMatch();
  }

  Handle<LevelPreview> preview_;
  Handle<Text> txtLevel;
  Handle<Node> difficulty_;
  Handle<Image> btnEasy;
  Handle<Image> btnHard;
  Handle<Node> objEasySelected;
  Handle<Node> objHardSelected;
  Handle<Animator> skeletonLockHard;
  Handle<Image> btnPlay;
  Handle<Text> playLabel_;
  Handle<Text> txtLifeSpend;
  Handle<Text> txtBoosterDMG;
  Handle<Text> txtBoosterHp;
  std::vector<Handle<Node>> objButtons;
  std::vector<Handle<Node>> objTicks;
  Handle<TutorialView1> guidance_;

  /// The last record given in `currentScene`; an opening without one goes on using it.
  std::optional<BoosterDialogParams> _params;
  int currentScene = Scenes::kNone;
  /// The single-fight modes have no cost of their own, and keep the last one shown.
  int LifeSpend = kEasyLives;
  bool _canPlay = false;
  bool isConfirmed_ = false;
};

}  // namespace

INK_COMPONENT(BoosterDialog);

}  // namespace ink
