/*
 * Keeps the three team slots, which are stored in GameManager, free of duplicate heroes. Put and
 * Swap both go through Place and differ in what the hero's former slot receives. The other
 * functions search the slots, suggest a hero for one, or report the team's power.
 */
#include "progression/heroes/Team.h"

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "platform/base/Random.h"

namespace ink::Team {
namespace {

// Returns a reference, so Place writes straight into the stored value. Any number other than 2 or
// 3 means the first slot.
StoredInt& Stored(int slot) {
  GameManager& match = GameManager::I();
  return slot == 3 ? match.player3 : slot == 2 ? match.player2 : match.player;
}

// With 4, 7 and 9 in the slots, Swap(1, 9) leaves 9, 7, 4, while Put(1, 9) leaves 9, 7 and an
// empty slot. The replacement comes by value, so Swap has read the slot's former hero before it is
// overwritten.
void Place(int slot, int hero, int replacement) {
  for (int other = 1; other <= kSlotCount; ++other) {
    if (other != slot && HeroIn(other) == hero) Stored(other) = replacement;
  }
  Stored(slot) = hero;
}

bool IsInAnotherSlot(int hero, int slot) {
  for (int other = 1; other <= kSlotCount; ++other) {
    if (other != slot && HeroIn(other) == hero) return true;
  }
  return false;
}

}  // namespace

int HeroIn(int slot) { return Stored(slot); }

int Leader() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (HeroIn(slot) >= 0) return HeroIn(slot);
  }
  return 0;
}

int SlotOf(int hero) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (HeroIn(slot) == hero) return slot;
  }
  return 0;
}

void Put(int slot, int hero) { Place(slot, hero, TeamSlots::kEmpty); }

void Swap(int slot, int hero) { Place(slot, hero, HeroIn(slot)); }

int FindHeroId(int slot) {
  std::vector<int> free;
  std::map<CurrencyType, std::vector<int>> locked;
  for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
    if (!hero.getUnlocked()) {
      // A hero already in this very slot still counts as free, as only the other slots are
      // checked.
      locked[ConfigDataManager::HeroPrices().GetGemUnlock(hero.id).currencyType].push_back(hero.id);
    } else if (!IsInAnotherSlot(hero.id, slot)) {
      free.push_back(hero.id);
    }
  }
  using enum CurrencyType;
  // The first group with anyone in it decides, and the pick within it is random. Indexing adds an
  // empty list for a currency that no hero has, and map entries stay put, so the earlier pointers
  // remain valid.
  for (const std::vector<int>* group : {&free, &locked[ADS], &locked[GEM], &locked[TICKET_SPIN]}) {
    if (!group->empty()) return (*group)[Random::Range(0, static_cast<int>(group->size()))];
  }
  return 0;
}

void AnnouncePower() {
  GameManager& match = GameManager::I();
  if (const InGameManager* fight = match.isInGamePlay ? InGameManager::Existing() : nullptr) {
    match.CheckPower(fight->player, fight->player2, fight->player3);
  } else {
    match.CheckPower(match.player, match.player2, match.player3);
  }
}

}  // namespace ink::Team
