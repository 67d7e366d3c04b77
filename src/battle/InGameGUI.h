#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SingletonMono.h"

namespace ink {

class Animator;
class Hub;
class Popup;
class Text;

/// The fragments won on one lucky card.
struct LuckyPick {
  int IDHero = 0;
  int value = 0;
};

/// The screen layer of a battle: the two HUDs, the banners and the pause button. After a knock-out it runs
/// the camera's shots and then the flow of the mode, which stores the outcome and opens what comes next.
class InGameGUI : public SingletonMono<InGameGUI> {
 public:
  /// The banner of the start.
  void ReadyFX();
  /// Draws the banners' letters ahead, at every size that they zoom through.
  void PrepareBanners() const;
  /// The knock-out banner, then the result.
  Routine WinFX();
  Routine LoseFX();
  /// Hides the result.
  void HideAll();

  /// The pause button, and the back key.
  void OnPause();

  /// Clear the view for a special move, except during the tutorial's lessons.
  void OnHideUI() { ScaleAllUI(0); }
  void OnShowUI() { ScaleAllUI(1); }

  /// Starts the end-of-fight flow. Only the first call counts.
  void ActEndFight(bool isPlayerWin);
  /// Undoes the end of the fight, for a revival on the result screen.
  void ResumeFight();
  void ActShowNewEnemy();

  /// Offers the hero, and ends when the offer has closed.
  Routine ShowUnlockPopup(int idHero, bool isUnlockAds);
  /// One of the two early heroes that is still locked, or -1.
  static int GetRandomLockedHero();

  void Load(TemplateReader& reader) override;

  Handle<Hub> p1Hub;
  Handle<Hub> p2Hub;
  Handle<Node> menuBtn;
  Handle<Node> pushBtn;
  /// A knocked-out fighter has landed.
  bool startShowDeadOne = false;
  /// Filled by the lucky cards, in the order opened, for the victory popup.
  std::vector<LuckyPick> ListHeroLuckyCard;

 private:
  void OnStart() override;
  void Update() override;

  void ScaleAllUI(float scale) const;
  Routine ResultFX(bool isWin);
  /// Opens "ui/Popup/<name>" above the HUD. A missing template is logged, and answers null.
  Popup* OpenPopup(std::string_view name) const;
  void TogglePvpPause();
  Routine ShowNewEnemy();

  Routine ActPlayerWin();
  Routine ActNPCWin();
  Routine ShowLoserThenWinner(bool isPlayerWin);
  Routine VersusWinFlow();
  void HandleEventHelvikEnd() const;

  Handle<Animator> skePlay;
  Handle<Node> objTime;
  Handle<Text> txtTime;
  Handle<Node> winImg;
  Handle<Node> loseImg;
  Handle<Node> tfControl;
  std::vector<Handle<Node>> tfAllUI;
  Handle<Popup> pausePVP;
  Handle<Node> popups_;
  bool hasEnded_ = false;
};

}  // namespace ink
