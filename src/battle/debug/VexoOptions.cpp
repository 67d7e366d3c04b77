/*
 * Carries out the developers' actions on the saved data and the running battle. `Run` finds an
 * action by its name in `kActions`, and callers can also use the methods directly.
 */
#include "battle/debug/VexoOptions.h"

#include <array>

#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "core/time/ProfileAssistant.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Log.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

constexpr int kCheatMoney = 99999999;
constexpr int kCheatPieces = 99999;

// A new action needs a line here to be reached by name. The array has one element type, so each
// must take nothing and return nothing.
constexpr std::array kActions{
    std::pair{"ClearData", &VexoOptions::ClearData},
    std::pair{"CheatCoin", &VexoOptions::CheatCoin},
    std::pair{"LoseGame", &VexoOptions::LoseGame},
    std::pair{"WinGame", &VexoOptions::WinGame},
};

// The member pointer picks the side, so losing and winning share these checks. They skip a battle
// that is absent, still loading or already over, which keeps an ended fight from ending twice.
void KnockOut(Handle<BaseCharacter> InGameManager::*side) {
  const InGameManager* battle = InGameManager::Existing();
  if (battle && battle->hideLoading && !battle->isEndBattle) (battle->*side)->OnDead();
}

}  // namespace

void VexoOptions::SetUnlockToLevel(int value) {
  Log::Info("value_{}", value);
  unlockLevel = value;
}

void VexoOptions::ClearData() {
  ProfileAssistant::I().ClearData();
  CurrentUser::main().Save();
  Prefs::DeleteAll();
  Prefs::Save();
  Log::Info("Clear Data");
}

void VexoOptions::CheatCoin() {
  constexpr std::string_view kLocation = DataManager::kCheatLocation;
  DataManager& data = DataManager::I();
  data.AddBrell(kCheatMoney, kLocation);
  data.AddDiamond(kCheatMoney, kLocation);
  data.AddTicketSpin(kCheatMoney, kLocation);
  // Hero numbers run from 0 to one below the count, so heroes added to the configuration are
  // covered.
  for (int hero = 0; hero < ConfigDataManager::I().configHeroData.Count(); ++hero) {
    data.AddFragment(hero, kCheatPieces, kLocation);
  }
  for (int tier = 0; tier < GameConfig::STONE_TIERS; ++tier) data.EarnStone(tier, kCheatPieces, kLocation);
  // Saved once, after all the grants.
  data.SaveGameData();
  Log::Info("CheatCoin");
}

void VexoOptions::LoseGame() { KnockOut(&InGameManager::playerP1); }
void VexoOptions::WinGame() { KnockOut(&InGameManager::npcP2); }

bool VexoOptions::Run(std::string_view action) {
  // Compares the text, not the pointers, as `action` is a string view; upper and lower case must
  // match.
  const auto found = std::ranges::find_if(kActions, [&](const auto& entry) { return entry.first == action; });
  if (found != kActions.end()) found->second();
  return found != kActions.end();
}

}  // namespace ink
