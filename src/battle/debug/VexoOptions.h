#pragma once

#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Global.h"

namespace ink {

/// The developers' options, which only the debug panel and the driver reach.
class VexoOptions {
 public:
  static VexoOptions& Current() { return Global<VexoOptions>(); }

  int UnlockToLevel() const { return unlockLevel; }
  void SetUnlockToLevel(int value);

  /// Empties the settings store, and makes a fresh profile current.
  static void ClearData();
  /// A fortune in every currency.
  static void CheatCoin();
  /// Both knock a whole team out, and do nothing outside a battle.
  static void LoseGame();
  static void WinGame();
  /// Runs the action of that name; false when there is none.
  static bool Run(std::string_view action);

  void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(propertyName); }

  int TowerIdCard = 0;
  Event<std::string_view> PropertyChanged;

 private:
  int unlockLevel = 10;
};

}  // namespace ink
