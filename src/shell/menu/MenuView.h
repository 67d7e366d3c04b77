#pragma once

#include <string>
#include <vector>

#include "gui/views/View.h"

namespace ink {

class GreyGroup;
class ProfileBadge;
class QuestsDialog;
class TeamStand;
class Text;

/// The main menu: the player's team, and the way to every mode, shop and offer. Each arrival also does the
/// game's housekeeping: the daily reset, the daily gift, and a win that was never claimed.
///
/// MenuView.cpp holds the arrival and what is drawn, MenuViewButtons.cpp what the buttons do.
class MenuView : public View {
 public:
  void Setup(const ViewParams* viewParams) override;
  /// The offers, and the team, which a hero handed over by an offer or a gift changes.
  void Refresh() override;
  void WalkedIn() override;
  void WalkedOut() override;
  bool OnBackKey() override;
  void OnShowChest() override;
  /// The back key closes it.
  bool IsDailyTaskPanelOpen() const { return dailyTaskPanelOpen; }

  void Load(TemplateReader& reader) override;

 private:
  /// An offer's button, which shows while the stored count `key` is below `limit`.
  struct Offer {
    Handle<Node> button;
    std::string key;
    int limit = 1;
  };

  void OnCreate() override;
  void Update() override;

  void LoadOffers(TemplateReader& reader);
  void StartGuidanceOrGift();
  void ShowLocks() const;
  void ShowTeam() const;
  void OnRefreshItem() const;
  void OnRefreshQuestNote() const;
  void CheckNotePiggybank() const;
  void OnRefreshObjPack() const;

  void NameHandlers(TemplateReader& reader);
  void OnTalent();
  void OnDailyMission();
  void OnShop();
  void OnPlayerUI(int idPlayer);
  void OnSetting();
  void OnShowStarterPack();
  void OnFighterPack(int index);
  static void OnDailyLoginReward();

  std::vector<Handle<TeamStand>> stands_;
  Handle<ProfileBadge> profile_;
  Handle<Text> txtTotalPower;
  Handle<Text> nextLevel_;

  Handle<Node> objChestNote;
  Handle<Node> objOnlineRewardNote;
  Handle<Node> objTalentNote;
  Handle<Node> objUpgradeHeroNote;
  Handle<Node> objNewHero;
  Handle<Node> objSpinNote;
  Handle<Node> notePiggyBank;
  Handle<Node> OBJ_DAILY_TASK_NOTE;

  Handle<QuestsDialog> OBJ_DAILY_QUESTSA;
  bool dailyTaskPanelOpen = false;
  /// The whole second at which the dots were last drawn.
  long long dotsDrawnAt_ = -1;

  Handle<GreyGroup> imgTalent;
  Handle<GreyGroup> imgTournament;
  Handle<GreyGroup> imgPvp;
  Handle<GreyGroup> imgpiggy;

  std::vector<Offer> offers_;
  Handle<Node> objSaleHero;

  Handle<TutorialView1> tutorialView;
  Handle<TutorialView1> tutorialKey;
  Handle<TutorialView1> tutorialTalents;
};

}  // namespace ink
