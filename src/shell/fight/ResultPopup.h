#pragma once

#include <string_view>

#include "core/audio/AudioManager.h"
#include "core/match/ViewIndex.h"
#include "core/match/ViewParams.h"
#include "gui/Popup.h"

namespace ink {

struct BoosterDialogParams;
class HeroUIManager;
class PiggyPanel;
class Text;
class TutorialView1;

/// What the campaign's victory and defeat popups share: the hero, the piggy bank, the offers and the ways out
/// of the battle.
class ResultPopup : public Popup {
 public:
  void Load(TemplateReader& reader) override;

 protected:
  /// Stops the fight and its music, asks for an interstitial, and shows who fought which level.
  void Open(std::string_view placement, MenuSoundIndex fanfare);

  /// Reports the level under the campaign cursor as "win" or "lose".
  static void LogResult(std::string_view status);

  /// Lights the upgrade button's dot when a hero can be paid for.
  void RefreshUpgradeNote() const;

  static void ShowBoosters(const BoosterDialogParams& params);
  void LeaveTo(ViewIndex view, ViewParamsPtr params = nullptr) const;
  void Off() const { SetActive(false); }
  void OnHome();

  Handle<HeroUIManager> hero_;
  Handle<PiggyPanel> piggy_;
  Handle<TutorialView1> guidance_;
  Handle<Node> objRemoveAds;

 private:
  void OnCreate() override;
  void OnUpgrade();

  Handle<Text> txtLevel_;
  Handle<Node> objUpgradeHeroNote;
};

}  // namespace ink
