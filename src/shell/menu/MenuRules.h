#pragma once

/// What the main menu offers and draws attention to, as it follows from the saved data.
namespace ink::MenuRules {

/// The total campaign levels from which the features are open.
inline constexpr int kPiggyBankLevel = 2;
inline constexpr int kTalentLevel = 5;
inline constexpr int kTournamentLevel = 10;

/// Whether the coins held pay for a hero's next level, or the gems held for a locked hero.
bool isTutorialShop();
/// The same, or the fragments held unlock one.
bool IsHeroAffordable(int coinsToSpare = 0);
bool HasNewHero();

/// Whether one of the combo packs has not been taken.
bool IsComboPackLeft();

}  // namespace ink::MenuRules
