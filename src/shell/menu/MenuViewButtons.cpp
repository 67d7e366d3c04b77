/*
 * Answers the main menu's buttons and the back key. NameHandlers ties the handler names of the
 * template to code: two tables serve the buttons that need only a click and a target, and the rest
 * get free functions or methods of MenuView. From there control passes to DialogManager, or to
 * ViewManager for a change of screen. Where a dialog can alter what the menu draws, a close
 * callback brings the menu up to date, and some buttons also move a tutorial on.
 */
#include <array>

#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "economy/gifts/OnlineParams.h"
#include "economy/offers/OfferParams.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "progression/quests/QuestsDialog.h"
#include "shell/menu/MenuRules.h"
#include "shell/menu/MenuView.h"
#include "shell/menu/ProfileBadge.h"
#include "shell/modes/EnterMode.h"

namespace ink {
namespace {

// The stored key read in OnShowStarterPack ends in this same number, so the two must change
// together.
constexpr int kStarterPack = 5;

constexpr std::pair<const char*, DialogIndex> kDialogButtons[] = {
    {"OnConvert", DialogIndex::PopupConvert},
    {"OnAdsAchievement", DialogIndex::AchievementDialog},
    {"OnNoelGift", DialogIndex::OnlineAndFreeDialog},
    {"OnShowSaleHero", DialogIndex::PackCombo},
    {"OnShowRemoveAds", DialogIndex::PopupRemoveAds},
    {"OnShowRemoveVideoAds", DialogIndex::PopupRemoveVideoAd},
    {"OnDruskPack", DialogIndex::PopupComboPelgrin},
    {"OnPelgrinPack", DialogIndex::PopupComboPelgrin},
    {"OnInfinityPack", DialogIndex::PopupInfinity},
    {"OnLegendPack", DialogIndex::PopupComboLegend},
};

constexpr std::pair<const char*, ViewIndex> kScreenButtons[] = {
    {"OnEventHelvik", ViewIndex::EventHelvikView},
    {"OnCasino", ViewIndex::CasinoView},
    {"OnHowToPlay", ViewIndex::TutorialView},
};

void Click() { PlaySound(MenuSoundIndex::CLICK); }

void ClickTo(DialogIndex dialog) {
  Click();
  DialogManager::Show(dialog);
}

void ClickTo(ViewIndex view, ViewParamsPtr params = nullptr) {
  Click();
  ViewManager::SwitchBehindCover(view, std::move(params));
}

// Hero ids by slot, read anew on each call; a negative id counts as an empty slot.
std::array<int, 3> Team() {
  const TeamSlots team;
  return {team.player, team.player2, team.player3};
}

void OnStartGame() {
  GameMode& mode = GameManager::I().gameMode;
  // The mode is held by reference, so this has to log before the assignment below replaces the old
  // value.
  Log::Info("gameMode {}", ToString(mode));
  mode = GameMode::VERSUS;
  ClickTo(ViewIndex::ArenaView);
}

void OnStartTournament() {
  Click();
  EnterTournament(MenuRules::kTournamentLevel);
}

// Reaching the level sets a stored flag, and the flag alone decides. A player who has it gets in
// whatever the level says now.
void OnPVP() {
  DataManager& data = DataManager::I();
  if (data.TotalLevel() >= GameConfig::PVP_UNLOCK_LEVEL) data.isUnlockPvp = true;
  if (data.isUnlockPvp) return ClickTo(ViewIndex::PvpView);
  Click();
  Prompts::LockedFeature(GameConfig::PVP_UNLOCK_LEVEL, 1, "PVP");
}

void OnPiggyBank() {
  const DataManager& data = DataManager::I();
  if (data.TotalLevel() >= MenuRules::kPiggyBankLevel && !data.isBuyPiggy)
    ClickTo(DialogIndex::DialogBigBank);
}

}  // namespace

void MenuView::NameHandlers(TemplateReader& reader) {
  // The init-capture copies the row's target into the handler, which therefore keeps no tie to the
  // loop's binding.
  for (const auto& [name, dialog] : kDialogButtons) reader.Handler(name, [to = dialog] { ClickTo(to); });
  for (const auto& [name, view] : kScreenButtons) reader.Handler(name, [to = view] { ClickTo(to); });
  reader.Handler("OnStartGame", OnStartGame);
  reader.Handler("OnStartTournament", OnStartTournament);
  reader.Handler("OnPVP", OnPVP);
  reader.Handler("OnPiggyBank", OnPiggyBank);
  reader.Handler("OnDailyLoginReward", OnDailyLoginReward);
  reader.Handler("OnTalent", &MenuView::OnTalent);
  reader.Handler("OnDailyMission", &MenuView::OnDailyMission);
  reader.Handler("OnShop", &MenuView::OnShop);
  reader.Handler("OnPlayerUI", &MenuView::OnPlayerUI);
  reader.Handler("OnSetting", &MenuView::OnSetting);
  reader.Handler("OnShowStarterPack", &MenuView::OnShowStarterPack);
  reader.Handler("OnFighterPack", &MenuView::OnFighterPack);
  reader.Handler("OnShowConvert", [this] {
    Click();
    OnShowChest();
  });
  reader.Handler("OnShowShopFragment", [] {
    Click();
    Prompts::OpenShop(PopupIapParams::TypePopup::FRAGMENT);
  });
}

// One press does one thing. The tutorials are asked first and the chain stops at the first that
// moves on; then an open dialog may take the key, then the daily task panel closes, and with
// nothing left the exit dialog appears. The key always counts as handled.
bool MenuView::OnBackKey() {
  const bool isGuided =
      tutorialView->OnNextTutorial() || tutorialKey->OnNextTutorial() || tutorialTalents->OnNextTutorial();
  if (isGuided || DialogManager::HandleBackKey()) return true;
  dailyTaskPanelOpen ? OnDailyMission() : DialogManager::Show(DialogIndex::ExitGameDialog);
  return true;
}

void MenuView::OnShowChest() {
  tutorialKey->OnNextTutorial();
  View::OnShowChest();
}

void MenuView::OnTalent() {
  tutorialTalents->OnNextTutorial();
  Click();
  if (GameManager::I().GetTotalLevel() < MenuRules::kTalentLevel) {
    return Prompts::LockedFeature(MenuRules::kTalentLevel, 1, Localize("Other.Talents"));
  }
  DialogManager::Show(DialogIndex::popupTalent);
  // Added after Show, so that it goes with the talent dialog. The handle is tested because the
  // view may be gone by the time the dialog closes.
  DialogManager::AddOnCloseCallback([self = Handle(*this)] {
    if (!self) return;
    self->objTalentNote->SetActive(DataManager::I().CanUpgradeTalent());
    self->ShowTeam();
    self->OnRefreshQuestNote();
  });
}

void MenuView::OnDailyMission() {
  // The flag flips first, and the sound and the branch below follow the new state. The callback
  // clears it again, so a panel closed by other means does not leave the next press closing what
  // is already shut.
  dailyTaskPanelOpen = !dailyTaskPanelOpen;
  PlaySound(dailyTaskPanelOpen ? MenuSoundIndex::CLICK : MenuSoundIndex::BACK);
  if (!dailyTaskPanelOpen) return OBJ_DAILY_QUESTSA->CloseQuests();
  OBJ_DAILY_QUESTSA->OpenQuests([this] {
    dailyTaskPanelOpen = false;
    OnRefreshQuestNote();
  });
}

void MenuView::OnShop() {
  const auto team = Team();
  // Opens the first filled slot: a team of {-1, 4, -1} gives 2, which OnPlayerUI turns into slot 1
  // with hero 4. With all three empty it is the third.
  OnPlayerUI(team[0] >= 0 ? 1 : team[1] >= 0 ? 2 : 3);
  tutorialView->OnNextTutorial();
}

// Slots count from 1 here and from 0 in the shop's parameters. A number outside 1 to 3 opens the
// shop on slot 0 with no hero.
void MenuView::OnPlayerUI(int idPlayer) {
  const auto team = Team();
  const bool isSlot = idPlayer >= 1 && idPlayer <= std::ssize(team);
  const int slot = isSlot ? idPlayer - 1 : 0;
  ClickTo(ViewIndex::ShopView,
          std::make_shared<ShopViewParams>(isSlot ? team[slot] : TeamSlots::kEmpty, slot));
}

void MenuView::OnSetting() {
  ClickTo(DialogIndex::SettingView);
  // The profile can be edited in the settings, so the badge is redrawn afterwards. Only its handle
  // is captured, not the view.
  DialogManager::AddOnCloseCallback([profile = profile_] {
    if (profile) profile->OnShowProfile();
  });
}

void MenuView::OnDailyLoginReward() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{OnlineTab::DAILY});
}

void MenuView::OnShowStarterPack() {
  Click();
  if (Prefs::GetInt("combo.pack5") == 0)
    DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{kStarterPack});
}

void MenuView::OnFighterPack(int index) {
  constexpr int kNoelPack = 6;
  // Pack dialogs are found by their position in DialogIndex: index 2 opens number 16. Index 6 is
  // the exception and never reaches the sum, so reordering that enum changes what these buttons
  // open.
  constexpr int kFirstPackDialog = 14;
  DialogManager::Show(index == kNoelPack ? DialogIndex::NoelPackDialog
                                         : DialogIndex{kFirstPackDialog + index});
}

}  // namespace ink
