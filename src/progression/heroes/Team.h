#pragma once

/// The rules by which heroes fill the player's three team slots, which are numbered from 1.
namespace ink::Team {

inline constexpr int kSlotCount = 3;

/// Negative for an empty slot.
int HeroIn(int slot);
/// The hero of the first slot that is filled; hero 0 when none is.
int Leader();

/// The first slot that holds the hero; 0 when none does.
int SlotOf(int hero);

/// Empties whichever other slot held the hero.
void Put(int slot, int hero);
/// Hands the slot's former hero to whichever other slot held this one.
void Swap(int slot, int hero);

/// A hero to suggest for the slot: one who is free to join, or else one of those easiest to unlock.
int FindHeroId(int slot);

/// Shows the change in the team's power, if there is one. During a fight the team is the fight's.
void AnnouncePower();

}  // namespace ink::Team
