/*
 * Turns a quest row's target view into a change of view, a dialog or a shop page. Daily tasks have
 * the fuller table; achievements hand four of their cases to it and route the others themselves.
 * Where the destination depends on the game mode, the mode is set before the switch.
 */
#include "progression/quests/QuestRoutes.h"

#include "battle/match/GameManager.h"
#include "economy/gifts/OnlineParams.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/text/Localization.h"

namespace ink::Quests {
namespace {

using enum MissionView;
using Shop = PopupIapParams::TypePopup;

constexpr int kTournamentLevel = 10;

void GoToTournament() {
  // At total level 9 the player gets the locked notice and stays; from 10 on the tournament opens.
  if (GameManager::I().GetTotalLevel() < kTournamentLevel) {
    return Prompts::LockedFeature(kTournamentLevel, 1, Localize("Tournament.Title"));
  }
  AudioManager::I().StopMusic();
  GameManager::I().gameMode = GameMode::TOURNAMENT;
  ViewManager::SwitchBehindCover(ViewIndex::TournamentView);
}

void OpenGifts(OnlineTab tab) { DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{tab}); }

}  // namespace

void GoForDailyTask(MissionView view) {
  switch (view) {
    case CASINO: return ViewManager::SwitchBehindCover(ViewIndex::CasinoView);
    // Three kinds of task share this one dialog.
    case CONVERT:
    case SPLIT:
    case MERGE: return DialogManager::Show(DialogIndex::PopupConvert);
    case HEROES:
      return ViewManager::SwitchBehindCover(ViewIndex::ShopView,
                                            std::make_shared<ShopViewParams>(GameManager::I().player));
    case TOURNAMENT: return GoToTournament();
    case CAMPAIGN:
      GameManager::I().gameMode = GameMode::VERSUS;
      return ViewManager::SwitchBehindCover(ViewIndex::SelectMapView);
    case CHEST: return Prompts::OpenShop(Shop::CHEST);
    case COIN: return Prompts::OpenShop(Shop::COINS);
    case GEM: return Prompts::OpenShop(Shop::GEMS);
    case LIFE: return DialogManager::Show(DialogIndex::PopupLife);
    case ONLINE_REWARD: return OpenGifts(OnlineTab::ONLINE);
    case FREE_REWARD: return OpenGifts(OnlineTab::FREE);
    // A view without a route leaves the player where they are.
    default: return;
  }
}

void GoForAchievement(MissionView view) {
  switch (view) {
    case CASINO:
    case CONVERT:
    case MERGE:
    case CHEST: return GoForDailyTask(view);
    // Unlike the daily route, this one leads to the arena, has no level check and leaves
    // `gameMode` untouched.
    case TOURNAMENT:
    case MODE_BOSS:
      AudioManager::I().StopMusic();
      return ViewManager::SwitchBehindCover(ViewIndex::ArenaView);
    // No parameters go along here, while the daily route to the same view passes the current
    // player.
    case USING_HERO: return ViewManager::SwitchBehindCover(ViewIndex::ShopView);
    case EVOVLE: PlaySound(MenuSoundIndex::CLICK); return DialogManager::Show(DialogIndex::popupTalent);
    default: return;
  }
}

}  // namespace ink::Quests
