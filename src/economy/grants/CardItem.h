#pragma once

#include "economy/grants/Item.h"
#include "gui/Owed.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class FragmentBar;
class ItemSlot;
class TintGroup;

/// The large card that flies in face down, turns, and grants what it shows as it turns. A card that is hidden
/// or replaced before that, or still face down when the game quits, is granted then.
/// Template: "ui/parts/CardItem", which takes about 300 by 480 units.
class CardItem : public Component {
 public:
  /// The location of everything that a card grants.
  static constexpr const char* kLocation = "PopupShowReward";

  /// Clears `OnShowComplete`, so set that afterwards.
  void OnShow(TypeItem itemType, int idHero, int addValue);

  /// Grants `AddValue` more fragments at once, and shows the amount doubled.
  void OnShowHeroProfile2(int IDHero, int AddValue);

  void Load(TemplateReader& reader) override;

  /// Runs when the card has turned.
  Action OnShowComplete;
  /// While the card is still opening.
  bool isShow = false;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Reveal();
  void ShowProgress(int goal) const;

  Handle<Animator> skeletonGraphic;
  Handle<ItemSlot> face_;
  Handle<TintGroup> light_;
  Handle<FragmentBar> objProgress;

  Item item_;
  Owed grant_;
};

}  // namespace ink
