#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class ItemSlot;

/// One card of the lucky pick: fragments of a random hero, face down until it is opened.
class LuckyCard : public Component {
 public:
  /// UNLOCKED has been granted; UNLOCKED_2 was only shown as the popup closed.
  enum class STATE { FREE, LOCKED_VIDEO, UNLOCKED, UNLOCKED_2 };

  /// Lays the card face down with a newly drawn hero.
  void Deal(STATE faceDown);

  /// Turns the card face up.
  void Turn(STATE faceUp);

  STATE State() const { return state; }

  void Load(TemplateReader& reader) override;

  /// The card has been granted, and the dialog that showed it has closed.
  Event<> onOpened;

 private:
  void OnOpenCard();
  void OpenCard();
  void OnRefreshUI() const;

  Handle<Animator> flip_;
  Handle<ItemSlot> face_;
  Handle<Node> btnFree;
  Handle<Node> btnVideoAds;
  Handle<Node> objTick;
  STATE state = STATE::FREE;
  int IDHero = 0;
};

}  // namespace ink
