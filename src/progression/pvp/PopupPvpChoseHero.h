#pragma once

#include "gui/Popup.h"

namespace ink {

class Animator;
class PortraitGrid;
class PvpChoseHeroUI;
class Text;

/// The ten seconds in which the player picks a hero for a ladder fight, and sees the opponent's revealed.
/// The fight starts when they are over, and the player's place stands still meanwhile.
class PopupPvpChoseHero : public Popup {
 public:
  void Show() override;

  void Load(TemplateReader& reader) override;

 private:
  void OnDisable() override;
  Routine CountDown(int timeShowNPC);
  void ShowPick() const;
  void OnButtonHeroItem(int hero) const;
  void StartFight() const;

  Handle<Text> imgCounDown;
  Handle<Animator> animCountDown;
  Handle<PvpChoseHeroUI> playerUI;
  Handle<PvpChoseHeroUI> npcUI;
  Handle<PortraitGrid> tfParentHeroItem;
};

}  // namespace ink
