/*
 * Carries a won fight from grading to the way out. Show moves the campaign on, fixes the stars and
 * rewards and plays the first animation; a claim button then starts PayOut, and clip events of the
 * animation lead to storing the stars and showing offers. LevelCurrent and MapCurrent keep the
 * level just won, while PlayState already points at the next one. isFirstWin is read before Claim
 * marks the level completed, because afterwards the same win would look like a replay.
 */
#include <fmt/format.h>

#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "fight/BaseCharacter.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Log.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "progression/heroes/CardHero.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "shell/fight/BoosterDialogParams.h"
#include "shell/fight/PiggyPanel.h"
#include "shell/fight/ResultPopup.h"
#include "shell/fight/WinRules.h"
#include "shell/menu/CampaignProgress.h"
#include "shell/menu/PopupUnlockNewFeature.h"

namespace ink {
namespace {

constexpr char kLocation[] = "PopupWin";
constexpr float kClaimSeconds = 2;
/// The levels after which the rating prompt comes and, in the first chapter, a mode is announced.
constexpr int kRatingLevel = 2;
constexpr int kTournamentLevel = 4;
constexpr int kPvpLevel = 9;

// Both arrays share their index with isStars, and the names have to match the events that the win
// animation sends.
constexpr std::array kStarEvents{"star0", "star1", "star2"};
constexpr std::array kStarSounds{MenuSoundIndex::STAR_0, MenuSoundIndex::STAR_1, MenuSoundIndex::STAR_2};

bool IsTutorial() { return PlayState::I().isTutorial; }
const FirebaseRemote& Remote() { return FirebaseAnalyticsManager::I().remote; }

/// The victory popup of the campaign and the tutorial. It moves the campaign on and grades the fight as it
/// opens, pays when the player claims, and stores the stars after that; until then the battle's cached win
/// stands in for them.
class PopupWin : public ResultPopup {
 public:
  void Show() override;
  void Load(TemplateReader& reader) override;

 private:
  void StepCampaign();
  void ShowLuckyCards() const;
  void ShowReward() const;
  void OnClipEvent(std::string_view name);

  void OnX2();
  void OnNoThank() { StartRoutine(PayOut()); }
  void Multiply();
  Routine PayOut();
  void SetClaimable(bool isClaimable) const;
  void ShowPopupNewMode();
  void AnnounceMode(DialogIndex notice, GameMode mode, ViewIndex view);
  Routine OnEventUpStarReward();
  void Claim() const;
  void Prompt();

  void OnNext();
  void OnReplay();
  void GoOn(const BoosterDialogParams& params);

  Handle<Animator> anim;
  std::vector<Handle<Node>> imgStarsWin;
  Handle<Node> objTicketReward;
  Handle<Node> objGemReward;
  Handle<Text> txtTicketReward;
  Handle<Text> txtCoinReward;
  Handle<Text> txtGemReward;
  Handle<Text> txtNext;
  Handle<Text> txtXCoin;
  Handle<Node> imgCoin;
  Handle<Node> imgGem;
  Handle<Node> objIconVideo;
  Handle<Button> btnX2;
  Handle<Button> btnNoThank;
  std::vector<Handle<CardHero>> cardHeroRW;

  WinRules::Stars isStars{};
  WinRules::Rewards rewards_;
  bool isFirstWin = false;
  bool isBackToWorldMap = false;
  int LevelCurrent = 0;
  int MapCurrent = 0;
  StoredInt claimsSinceOffer_{"popupwin.counter"};
};

void PopupWin::Load(TemplateReader& reader) {
  ResultPopup::Load(reader);
  reader.BindOwn(anim);
  reader.BindAll("imgStarWin", imgStarsWin);
  reader.Bind("objTicketReward", objTicketReward);
  reader.Bind("objGemReward", objGemReward);
  reader.Bind("txtTicketReward", txtTicketReward);
  reader.Bind("txtCoinReward", txtCoinReward);
  reader.Bind("txtGemReward", txtGemReward);
  reader.Bind("txtNext", txtNext);
  reader.Bind("txtXCoin", txtXCoin);
  reader.Bind("imgCoin", imgCoin);
  reader.Bind("imgGem", imgGem);
  reader.Bind("objIconVideo", objIconVideo);
  reader.Bind("btnX2", btnX2);
  reader.Bind("btnNoThank", btnNoThank);
  reader.BindAll("cardHeroRW", cardHeroRW);
  reader.Handler("OnX2", &PopupWin::OnX2);
  reader.Handler("OnNoThank", &PopupWin::OnNoThank);
  reader.Handler("OnNext", &PopupWin::OnNext);
  reader.Handler("OnReplay", &PopupWin::OnReplay);
  reader.Handler("OnRemoveAd", Prompts::RemoveAdsOffer);
  anim->onEvent.Subscribe(this, [this](std::string_view name) { OnClipEvent(name); });
}

void PopupWin::Show() {
  Open(kLocation, MenuSoundIndex::POPUP_WIN);
  piggy_->SetActive(false);
  if (IsTutorial()) {
    objIconVideo->SetActive(!Remote().isTutorial_SkipAd());
    GameManager::I().player = 0;
  } else {
    StepCampaign();
  }
  Log::Info("Level Current = {}", LevelCurrent);

  const InGameManager& battle = InGameManager::I();
  isStars = WinRules::Grade(battle.fightTime, battle.playerP1->AllRight(), IsTutorial());
  // All stars start hidden. OnClipEvent turns on the earned ones as the animation reaches them.
  for (Node* star : imgStarsWin) star->SetActive(false);
  isFirstWin = !DataManager::I().GetCompletedLevel(LevelCurrent, GameManager::I().dif, MapCurrent);
  // Takes the level just won from the members, since PlayState has moved on by now.
  rewards_ = IsTutorial() ? WinRules::TutorialRewards() : WinRules::LevelRewards(LevelCurrent, MapCurrent);

  const int multiplier = WinRules::Multiplier(isFirstWin);
  txtNext->SetText(IsTutorial() ? "x2" : fmt::format("X{}", multiplier));
  txtXCoin->SetKey("Win.Multiply", multiplier);
  ShowLuckyCards();
  ShowReward();
  anim->Play("Reward");
  // PayOut switched the buttons off during the previous showing, so they have to be switched on
  // again.
  SetClaimable(true);
  piggy_->ScorePiggy();
}

// Copies the campaign cursor into LevelCurrent and MapCurrent before moving it. Winning level
// index 3 of map 0 on Easy leaves LevelCurrent at 3 and, if the chapter has more levels,
// LevelSelected at 4.
void PopupWin::StepCampaign() {
  PlayState& play = PlayState::I();
  GameManager& match = GameManager::I();
  LevelCurrent = play.LevelSelected();
  MapCurrent = play.MapSelected();
  FirebaseAnalyticsManager::I().hero_profile(
      match.player, std::to_string(GameManager::GetLevelCurrent(LevelCurrent, MapCurrent)));
  // LogResult reads the cursor itself, so it has to run before the cursor is overwritten below, or
  // the win would be reported for the next level.
  LogResult("win");

  const WinRules::Step next = WinRules::After(LevelCurrent, MapCurrent, match.dif);
  play.LevelSelected() = next.level;
  play.MapSelected() = next.map;
  isBackToWorldMap = next.isBackToWorldMap;
  ReachLevel(next.level, next.map, match.dif);
}

// Fills the card slots in the order of the picks. With one pick, slot 0 shows it and the others
// are hidden; picks beyond the last slot are not drawn.
void PopupWin::ShowLuckyCards() const {
  const auto& picks = InGameGUI::I().ListHeroLuckyCard;
  for (size_t i = 0; i < cardHeroRW.size(); ++i) {
    cardHeroRW[i]->SetActive(i < picks.size());
    if (i < picks.size()) cardHeroRW[i]->ShowInfor(picks[i].IDHero, picks[i].value);
  }
}

void PopupWin::ShowReward() const {
  txtCoinReward->SetNumber(rewards_.coinReward);
  txtGemReward->SetNumber(rewards_.gemReward);
  txtTicketReward->SetNumber(rewards_.ticketReward);
  objGemReward->SetActive(rewards_.gemReward > 0);
  objTicketReward->SetActive(rewards_.ticketReward > 0);
}

// Reacts to names sent by the animation and ignores those it does not know. The clip may send all
// the star events whatever the grade: with stars {true, false, true}, "star1" shows and plays
// nothing.
void PopupWin::OnClipEvent(std::string_view name) {
  if (name == "OnEventUpStarReward") StartRoutine(OnEventUpStarReward());
  if (name == "cheer") hero_->ShowOff();
  for (size_t star = 0; star < isStars.size(); ++star) {
    if (name != kStarEvents[star] || !isStars[star]) continue;
    imgStarsWin.at(star)->SetActive(true);
    PlaySound(kStarSounds[star]);
  }
}

// The tutorial multiplies at once, without a video.
void PopupWin::OnX2() {
  if (IsTutorial()) {
    Log::Info("Tutorial");
    return Multiply();
  }
  // A video that earns nothing changes nothing, so both buttons stay usable and the player can try
  // again or decline.
  AdsManager::I().ShowRewardBasedVideo("X2_Win", this, [this](bool isEarned) {
    if (isEarned) Multiply();
  });
}

void PopupWin::Multiply() {
  // A second finger may have declined while the video was starting.
  if (!btnX2->IsUsable()) return;
  // Overwrites rewards_ because ShowReward draws from it and PayOut pays from it. On a first win
  // 100 coins, 5 gems and 1 ticket become 200, 10 and 2; on a replay they become 500, 5 and 1.
  rewards_ = WinRules::Multiplied(rewards_, isFirstWin);
  ShowReward();
  StartRoutine(PayOut());
}

// Pays whatever rewards_ holds, whether multiplied or not. The buttons go off before anything is
// paid, so that a second press cannot pay the same win again.
Routine PopupWin::PayOut() {
  SetClaimable(false);
  DialogManager::I().OnClaimCoin(rewards_.coinReward, kLocation, imgCoin->WorldPosition());
  DialogManager::I().OnClaimDiamond(rewards_.gemReward, kLocation, imgGem->WorldPosition());
  DataManager::I().TalentTicket += rewards_.ticketReward;
  co_await Seconds(kClaimSeconds);
  anim->Play("ShowStarReward");
  // Comes after the payment, since the new coins may be what makes a hero affordable.
  RefreshUpgradeNote();
  ShowPopupNewMode();
}

void PopupWin::SetClaimable(bool isClaimable) const {
  btnX2->SetInteractable(isClaimable);
  btnNoThank->SetInteractable(isClaimable);
}

// Works on zero-based levels: kTournamentLevel 4 is the level the player sees as 5, and kPvpLevel
// 9 is seen as 10. A replay or a later chapter announces nothing.
void PopupWin::ShowPopupNewMode() {
  if (MapCurrent != 0 || !isFirstWin) return;
  if (LevelCurrent == kTournamentLevel) {
    AnnounceMode(DialogIndex::PopupTournamentUnlock, GameMode::TOURNAMENT, ViewIndex::TournamentView);
  } else if (LevelCurrent == kPvpLevel) {
    AnnounceMode(DialogIndex::PopupPvPUnlockNew, GameMode::PVP, ViewIndex::PvpView);
  }
}

void PopupWin::AnnounceMode(DialogIndex notice, GameMode mode, ViewIndex view) {
  // The answer can come after the popup is gone, so the callback holds a handle and tests it
  // instead of relying on this.
  PopupUnlockNewFeature::Announce(notice, [self = Handle<PopupWin>(*this), mode, view] {
    if (!self) return;
    // The notice can be answered before the follow-ups have stored the stars.
    self->Claim();
    GameManager::I().gameMode = mode;
    self->LeaveTo(view);
  });
}

// Stores the result first and does the showy part afterwards, so that leaving during the piggy
// bank's filling or the last animation cannot lose the stars.
Routine PopupWin::OnEventUpStarReward() {
  co_await NextFrame();
  Claim();
  claimsSinceOffer_ += 1;
  piggy_->GetPiggyBank();
  // Waits for the filling only if the panel is showing; otherwise the closing animation would be
  // held up for nothing.
  if (piggy_->IsRunning()) co_await Seconds(PiggyPanel::kFillSeconds);
  anim->Play("End");
  co_await EndOfFrame();
  if (IsTutorial()) {
    TutorialView1::Schedule("TutorialGamePlay");
    guidance_->OnShow();
  }
  Prompt();
}

// Can run twice for one win, once from a mode announcement and once from the animation's
// follow-up. It therefore sets stars and completion but adds to no counter itself; the claim count
// is raised by its caller.
void PopupWin::Claim() const {
  DataManager& data = DataManager::I();
  if (!IsTutorial()) {
    const int dif = GameManager::I().dif;
    for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star) {
      // A star that was missed is skipped, not written as lost, so one earned in an earlier run
      // stays.
      if (isStars[star]) data.SetStarLevel(LevelCurrent, dif, MapCurrent, star);
    }
    data.SetCompletedLevel(LevelCurrent, dif, MapCurrent);
  }
  // Comes last, so that if the game ends during the writes above the cached win is still there for
  // CheckWinCache to credit.
  data.ClearCacheLevelWin();
}

// Shows the rating prompt or the offers, not both. The count is left alone when the rating prompt
// wins, so offers that were due come with a later claim. If ShowPackInGame gives 3, the fourth
// claim brings the offers and the count starts again from 0.
void PopupWin::Prompt() {
  if (DataManager::I().saveData.ratingCounter == 0 && LevelCurrent == kRatingLevel) {
    DialogManager::Show(DialogIndex::RatingDialog);
  } else if (claimsSinceOffer_ > Remote().ShowPackInGame()) {
    claimsSinceOffer_ = 0;
    Prompts::SaleOffer(DialogIndex::PackCombo);
    Prompts::InfinityOffer();
  }
}

// Sends no level along, because StepCampaign has already put the next one in PlayState.
void PopupWin::OnNext() {
  GoOn({.eType = BoosterDialogParams::EType::NEXT, .isBackToWorldMap = isBackToWorldMap});
}

// Has to name the level just won, since the campaign cursor no longer points at it.
void PopupWin::OnReplay() {
  GoOn({.eType = BoosterDialogParams::EType::REPLAY, .PrevLevel = LevelCurrent, .PrevMap = MapCurrent});
}

// After the tutorial both buttons lead home, as there is no campaign level to continue or repeat.
void PopupWin::GoOn(const BoosterDialogParams& params) { IsTutorial() ? OnHome() : ShowBoosters(params); }

}  // namespace

INK_COMPONENT(PopupWin);

}  // namespace ink
