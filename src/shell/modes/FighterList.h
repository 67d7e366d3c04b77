#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class CharacterItem;

/// Fills its node with a card for every hero, the owned ones first. Template: "ui/parts/FighterList".
class FighterList : public Component {
 public:
  /// Redraws and sorts the cards, and highlights none.
  void CheckUnlockData();
  void Highlight(int hero) const;

  /// A card has been tapped: that of an owned hero, or of a locked one.
  Event<int> onChosen;
  Event<int> onLockedChosen;

 private:
  void InitFighterList();
  void OnChooseFighter(int hero);

  std::vector<Handle<CharacterItem>> fighterList;
};

}  // namespace ink
