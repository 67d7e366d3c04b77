/*
 * Runs the main menu from arrival to departure. Setup tidies the team, starts the new day and the
 * guidance, credits a leftover win and draws the locks; WalkedIn then draws the dots and the team
 * and begins making hero looks. While the menu is open, item changes and a once-a-second check in
 * Update keep the dots current. The item subscription lasts from WalkedIn to WalkedOut, whereas
 * the quest one is made once in OnCreate.
 */
#include "shell/menu/MenuView.h"

#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/LaunchSwitches.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/gifts/GiftNotices.h"
#include "fight/look/FighterLooks.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "progression/quests/QuestsDialog.h"
#include "services/ads/AdsManager.h"
#include "shell/boot/BootGameManager.h"
#include "shell/menu/CampaignProgress.h"
#include "shell/menu/MenuRules.h"
#include "shell/menu/ProfileBadge.h"
#include "shell/menu/TeamStand.h"

namespace ink {
namespace {

constexpr std::string_view kFirstArrivalKey = "3vs3.menu.show.first";
constexpr int kOffersLevel = 2;
/// The guidance that the first launch leaves pending for the epic key, and the menu's own overlays.
constexpr std::string_view kEpicKeyLeftPending = "Epickey";
constexpr std::string_view kEpicKeyGuidance = "epic_key_tutorial";
constexpr std::string_view kTalentGuidance = "TutorialTalents";
constexpr std::string_view kShopGuidance = "MenuView";
constexpr int kGuidanceTaken = 2;

int TotalLevel() { return GameManager::I().GetTotalLevel(); }

void GrantTestItems() {
  constexpr int kMoney = 99'999'999;
  constexpr int kFragments = 99'999;
  DataManager& data = DataManager::I();
  // A negative balance is made up first: at -500 the grant is 99,999,999 + 500, which leaves
  // exactly 99,999,999. A positive balance simply grows by the full grant. The subtraction
  // saturates, so a very deep debt cannot overflow the amount.
  data.AddBrell(SaturatingSubtract(kMoney, std::min(data.brell(), 0)), DataManager::kCheatLocation);
  data.AddDiamond(SaturatingSubtract(kMoney, std::min(data.diamond(), 0)), DataManager::kCheatLocation);
  for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
    data.AddFragment(hero.id, kFragments, DataManager::kCheatLocation);
  }
  data.SaveGameData();
}

/// Screens that list the heroes show them all at once, and a hero's look takes a while to make the first
/// time, so the menu makes the looks one a frame while it waits for the player.
Routine MakeHeroLooks() {
  const int heroes = FighterLooks::Count(FighterKind::Hero);
  for (int id = 0; id < heroes; ++id) {
    co_await NextFrame();
    FighterLooks::Get(FighterKind::Hero, id);
  }
}

// Empties a supporting slot that repeats the leader: a team of 3, 3 and 5 becomes 3, empty and 5.
// The supporting slots are compared with the leader, not with each other.
void DropRepeatedLeader(TeamSlots& team) {
  for (StoredInt* slot : {&team.player2, &team.player3}) {
    if (slot->Get() == team.player) *slot = TeamSlots::kEmpty;
  }
}

/// The epic-key and talent overlays wait for what they speak of: a key in hand, and a first talent to learn
/// behind an open button. Each is scheduled once, and not on an arrival that brings the heroes' guidance.
void ScheduleGuidanceThatIsDue() {
  const DataManager& data = DataManager::I();
  // The heroes' guidance goes first. Returning here leaves the other two unscheduled, and a later
  // arrival tries them again.
  if (TutorialView1::IsScheduled(kShopGuidance) && MenuRules::isTutorialShop()) return;
  if (TutorialView1::IsScheduled(kEpicKeyLeftPending) && data.epickey() > 0) {
    Prefs::SetInt(kEpicKeyLeftPending, kGuidanceTaken);
    TutorialView1::Schedule(kEpicKeyGuidance);
  }
  const bool isFirstTalentDue =
      TotalLevel() >= MenuRules::kTalentLevel && data.CanUpgradeTalent() && data.GetTalentUpgradeCount() <= 0;
  if (isFirstTalentDue && Prefs::GetInt(kTalentGuidance) == 0) TutorialView1::Schedule(kTalentGuidance);
}

// The flag turns true once the offers have been shown and blocks them from then on. Below total
// level 2 it is left alone, so a player who reaches that level gets the offers on the next
// arrival.
void ShowOffersOnce() {
  if (BootGameManager::isFirstOpen() || TotalLevel() < kOffersLevel) return;
  BootGameManager::isFirstOpen() = true;
  Prompts::SaleOffer();
  Prompts::InfinityOffer();
}

}  // namespace

INK_COMPONENT(MenuView);

void MenuView::Load(TemplateReader& reader) {
  View::Load(reader);
  reader.BindAll("stand", stands_);
  reader.Bind("profile", profile_);
  reader.Bind("txtTotalPower", txtTotalPower);
  reader.Bind("txtNextLevel", nextLevel_);
  reader.Bind("btnChests/dot", objChestNote);
  reader.Bind("btnGifts/dot", objOnlineRewardNote);
  reader.Bind("btnTalents/dot", objTalentNote);
  reader.Bind("btnHeroes/dot", objUpgradeHeroNote);
  reader.Bind("objNewHero", objNewHero);
  reader.Bind("btnSpin/dot", objSpinNote);
  reader.Bind("btnPiggy/dot", notePiggyBank);
  reader.Bind("btnQuests/dot", OBJ_DAILY_TASK_NOTE);
  reader.Bind("quests", OBJ_DAILY_QUESTSA);
  reader.Bind("btnTalents", imgTalent);
  reader.Bind("btnTournament", imgTournament);
  reader.Bind("btnPvp", imgPvp);
  reader.Bind("btnPiggy", imgpiggy);
  reader.Bind("tutorialView", tutorialView);
  reader.Bind("tutorialKey", tutorialKey);
  reader.Bind("tutorialTalents", tutorialTalents);
  LoadOffers(reader);
  NameHandlers(reader);
}

void MenuView::LoadOffers(TemplateReader& reader) {
  reader.Bind("objSaleHero", objSaleHero);
  for (const Element* source : reader.Children("offer")) {
    // The stored key and the button name are required of each offer, while the limit is merely
    // read. OnRefreshObjPack later compares the value under that key with the limit.
    Offer& offer = offers_.emplace_back(Offer{.key = source->Require<std::string>("stored")});
    source->Read("limit", offer.limit);
    reader.Bind(source->Require<std::string>("button"), offer.button);
  }
}

void MenuView::OnCreate() {
  DataManager::I().OnDailyQuestUpdate.Subscribe(this, [this] { OnRefreshQuestNote(); });
  if (LaunchSwitches::Current().isTest) GrantTestItems();
}

void MenuView::Setup(const ViewParams* viewParams) {
  View::Setup(viewParams);
  DataManager& data = DataManager::I();
  // Comes before the team is drawn in WalkedIn, so that the same hero does not stand there as
  // leader and as support.
  DropRepeatedLeader(GameManager::I());
  // The day has to roll over before the login is counted below, or the login would go to the old
  // day's missions.
  data.CheckResetNewDay();
  OnRefreshObjPack();
  OBJ_DAILY_QUESTSA->CloseQuests();
  data.UpdateDailyMission(TypeMission::LOGIN, 1);
  // Runs before StartGuidanceOrGift, so that an epic-key overlay scheduled here can start on this
  // same arrival.
  ScheduleGuidanceThatIsDue();
  StartGuidanceOrGift();
  if (data.CanUpgradeTalent() && data.GetTalentUpgradeCount() <= 0) TutorialView1::Schedule("PopupTalent");
  // Before the locks are drawn, since the win may be the one that lifts them.
  CheckWinCache();
  ShowLocks();
  // Read after CheckWinCache, which may have moved this position. Both values count from zero, so
  // map 0 with level 4 is shown as 1 and 5.
  nextLevel_->SetKey("Menu.NextLevel", data.MapCurrent + 1, data.LevelCurrent + 1);
  objNewHero->SetActive(MenuRules::HasNewHero());
}

// The daily gift gives way to the heroes' guidance: it opens only if tutorialView is not running
// and the gift has not been collected.
void MenuView::StartGuidanceOrGift() {
  tutorialKey->OnShow();
  if (MenuRules::isTutorialShop()) tutorialView->OnShow();
  if (!tutorialView->isTutorialRunning() && !DataManager::I().isCollectDailyGift) OnDailyLoginReward();
}

void MenuView::WalkedIn() {
  View::WalkedIn();
  AdsManager::I().RequestInterstitial();
  if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
  // Drawn once directly, because the subscription on the next line only reports later changes.
  OnRefreshItem();
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  ShowOffersOnce();
  // Empties the third slot on the very first arrival only. The key is written at once, so a hero
  // the player puts there later stays, and it happens before ShowTeam so that the stand is drawn
  // empty.
  if (!Prefs::HasKey(kFirstArrivalKey)) {
    Prefs::SetInt(kFirstArrivalKey, 1);
    GameManager::I().player3 = TeamSlots::kEmpty;
  }
  // With no hero records loaded, this arrival goes without the team, the talent overlay, the
  // profile and the hero looks. The item subscription is already in place, so the dots still
  // follow changes.
  if (ConfigDataManager::I().configHeroData.Count() == 0) {
    return Log::Warning("[MenuView] configHeroData chưa load xong, bỏ qua WalkedIn()");
  }
  ShowTeam();
  // The talent overlay waits until neither of the other two is running, so that they do not cover
  // each other.
  if (!tutorialKey->isTutorialRunning() && !tutorialView->isTutorialRunning()) tutorialTalents->OnShow();
  profile_->OnShowProfile();
  StartRoutine(MakeHeroLooks());
}

void MenuView::Update() {
  OnRefreshObjPack();
  // The chest, gift and spin dots also wait for timers, which raise no event when they run out.
  const auto second = static_cast<long long>(Time::UnscaledNow());
  // The exchange stores the new second and returns the old one. Frames at 12.1 and 12.9 both give
  // 12, so only the first of them redraws the dots.
  if (std::exchange(dotsDrawnAt_, second) != second) OnRefreshItem();
}

void MenuView::Refresh() {
  OnRefreshObjPack();
  ShowTeam();
}

// Pairs with the subscription in WalkedIn. Without it, item changes would keep redrawing a menu
// that has been left.
void MenuView::WalkedOut() {
  View::WalkedOut();
  DataManager::I().OnItemChange.Unsubscribe(this);
}

// The images are on while their feature is closed: the talent one is on at total level 4 and off
// at 5. PVP opens by level or through isUnlockPvp, whichever comes first.
void MenuView::ShowLocks() const {
  const int level = TotalLevel();
  imgTalent->SetEnabled(level < MenuRules::kTalentLevel);
  imgTournament->SetEnabled(level < MenuRules::kTournamentLevel);
  imgPvp->SetEnabled(level < GameConfig::PVP_UNLOCK_LEVEL && !DataManager::I().isUnlockPvp);
  imgpiggy->SetEnabled(level <= MenuRules::kPiggyBankLevel);
}

void MenuView::ShowTeam() const {
  GameManager& game = GameManager::I();
  // The stands are in drawing order, with the leader in front.
  stands_.at(2)->Show(game.player);
  stands_.at(0)->Show(game.player2);
  stands_.at(1)->Show(game.player3);
  // Runs before the saved total is read, so that the number shown belongs to the team on the
  // stands.
  game.CheckPower(game.player, game.player2, game.player3);
  txtTotalPower->SetNumber(game.GetTotalPowerSaved());
}

// Called on arrival, on every item change and once a second, so anything added here has to be
// cheap and harmless to repeat.
void MenuView::OnRefreshItem() const {
  objChestNote->SetActive(Prompts::IsChestWaiting());
  objOnlineRewardNote->SetActive(GiftNotices::Any());
  objSpinNote->SetActive(!CurrentUser::main().freeSpinVideoSchedule.IsCounDown());
  objTalentNote->SetActive(DataManager::I().CanUpgradeTalent());
  // No coin is held back here, so an exact price lights the dot, unlike on the result popups.
  objUpgradeHeroNote->SetActive(MenuRules::IsHeroAffordable());
  CheckNotePiggybank();
}

// The regular redraw in Update does not reach this dot; it follows OnDailyQuestUpdate.
void MenuView::OnRefreshQuestNote() const {
  OBJ_DAILY_TASK_NOTE->SetActive(QuestsDialog::IsAnythingWaiting());
}

// The dot calls for a full bank that has not been bought: a score equal to the full score is
// enough. Once it is bought, the image is switched on whatever ShowLocks decided from the level.
void MenuView::CheckNotePiggybank() const {
  const DataManager& data = DataManager::I();
  notePiggyBank->SetActive(!data.isBuyPiggy && data.piggyBankData.isScore >= data.piggyBankData.isScoreFull);
  if (data.isBuyPiggy) imgpiggy->SetEnabled(true);
}

// An offer disappears when its stored count reaches the limit: with a limit of 1 it shows at 0 and
// is gone at 1. Update calls this each frame, so a purchase takes effect without an event.
void MenuView::OnRefreshObjPack() const {
  for (const Offer& offer : offers_) offer.button->SetActive(Prefs::GetInt(offer.key) < offer.limit);
  objSaleHero->SetActive(MenuRules::IsComboPackLeft());
}

}  // namespace ink
