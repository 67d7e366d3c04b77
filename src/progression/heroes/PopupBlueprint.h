#pragma once

#include <optional>

#include "gui/Popup.h"

namespace ink {

class Animator;
class CardHero;

/// A pick of one card out of several, which shows a fragment of a random hero, and then an unlock panel if
/// that hero is locked and enough fragments are held. It credits nothing, and destroys itself when it closes.
class PopupBlueprint : public Popup {
 public:
  void Show() override { Show({}); }
  void Show(Action closed);

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OpenCard(int card);
  void SetButtonsShown(bool isShown) const;
  void CheckUnlockCharacter();
  void OnUnlockCharacter();
  void OnClose();

  Action onClose;
  Handle<Animator> anim;
  std::vector<Handle<Node>> cards_;
  Handle<Node> btnVideoAds;
  Handle<Node> btnExit;
  Handle<CardHero> rewardCard;
  Handle<CardHero> unlockCard;
  /// Empty until a card has been turned.
  std::optional<int> wonHero_;
};

}  // namespace ink
