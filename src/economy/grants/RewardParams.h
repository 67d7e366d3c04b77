#pragma once

#include <vector>

#include "economy/grants/Item.h"

namespace ink {

/// One card of a reveal.
struct CardData {
  /// Fragments of any hero, all equally likely.
  explicit CardData(int value = 1);
  /// Fragments of that hero.
  CardData(int ID, int value) : ID(ID), value(value) {}
  CardData(const Item& item) : ID(item.id), value(item.value), itemType(item.type) {}

  void OnSetCoinValue(int amount) { *this = Item{TypeItem::COIN, amount, ID}; }
  void OnSetGemValue(int amount) { *this = Item{TypeItem::GEM, amount, ID}; }
  void OnSetCommonKeyValue(int amount) { *this = Item{TypeItem::COMMON_KEY, amount, ID}; }
  void OnSetEpicKeyValue(int amount) { *this = Item{TypeItem::EPIC_KEY, amount, ID}; }
  void OnSetStone(int tier, int amount) { *this = Item{TypeItem::STONE, amount, tier}; }

  Item AsItem() const { return {itemType, value, ID}; }

  int ID = 0;  ///< The hero, or the stone's tier.
  int value = 0;
  TypeItem itemType = TypeItem::HERO;
};

/// For the reward reveal, `DialogIndex::PopupShowReward`, which grants every card exactly once: as it turns,
/// or else when the dialog closes or the game quits. Each roll replaces the cards.
struct RewardParams {
  void OnGecCommonData();
  void OnGetEpicData();
  void OnGetEpicDatax10();

  /// What the reveal's video adds: a copy of a random card.
  CardData DrawBonus() const;

  /// In the order of their reveal; at most ten.
  std::vector<CardData> listData;
  /// Ten openings at once, of which the bonus card copies a tenth.
  bool isX10 = false;
};

}  // namespace ink
