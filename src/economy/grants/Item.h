#pragma once

#include <string>

#include "core/heroes/ERank.h"
#include "platform/base/Math.h"

namespace ink {

struct Element;

/// HERO is fragments of a hero.
INK_ENUM(TypeItem, COIN, GEM, HERO, COMMON_KEY, EPIC_KEY, STONE, TICKET_SPIN);

/// An amount of one thing that the player can be given.
struct Item {
  TypeItem type = TypeItem::COIN;
  int value = 0;
  int id = 0;  ///< The hero, or the stone's tier.

  /// From an element such as <item type="STONE" value="3" id="1"/>.
  static Item Read(const Element& element);

  Item Times(int factor) const;

  /// Its sprite. Fragments have a general one; an `ItemSlot` shows whose they are.
  std::string Icon() const;

  /// In the current language; for fragments, the hero's.
  std::string Name() const;

  /// The rank whose card and colour it is shown with.
  ERank Rank() const;

  /// Credits it now.
  void Grant(const std::string& location) const;

  /// Coins, gems and spin tickets fly from `from` to the top bar; anything else is credited now.
  void Claim(const std::string& location, Vec2 from) const;

  /// Grants it through the item grant dialog.
  void ShowGrant(const std::string& location, bool isX2) const;

  bool operator==(const Item&) const = default;
};

}  // namespace ink
