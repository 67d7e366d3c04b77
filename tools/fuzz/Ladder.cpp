// The stored ladder: the table of generated players and the player's own entry, loaded as at the start of the
// game and then played with as the ladder's screens do. The input holds the table's text, a zero byte and the
// entry's text; without a zero byte both are the whole input. Whatever the texts, the ladder must load, rank
// the player and pick an opponent, and keep to what the screens rely on.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/config/ConfigDataManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/system/Prefs.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/ladder/FlagManager.h"

namespace {

std::optional<ink::Engine> engine;

constexpr int kLastPlace = 5000;

void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

void CheckPlayer(const ink::PlayerInfo& player) {
  Require(player.isPlayer, "the player's entry is not marked as the player's");
  Require(player.pvpTop >= 1 && player.pvpTop <= kLastPlace, "the player's place is off the ladder");
  Require(ink::ConfigDataManager::I().configHeroData.Contains(player.iconId),
          "the player's avatar is no hero");
}

void CheckTable(const ink::FLBTable& table) {
  const ink::ConfigFighter& fighters = ink::ConfigDataManager::I().configFighterNPC;
  Require(!table.playerInfos.empty(), "the ladder has no one on it");
  std::set<std::string_view> names;
  for (const ink::PlayerInfo& bot : table.playerInfos) {
    Require(!bot.isPlayer, "a generated player is marked as the player");
    Require(fighters.Contains(bot.heroId) && fighters.Contains(bot.iconId),
            "a generated player is no fighter");
    Require(names.insert(bot.name).second, "two generated players share a name");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ink::Log::SetListener([](ink::Log::Level, std::string_view) { return false; });
  engine.emplace(ink::EngineOptions{.seed = 1, .now = "2026-01-05T10:00:00"});
  ink::ConfigDataManager::I().GetNode().KeepAcrossScenes();
  ink::ConfigDataManager::I().Init();
  ink::FLeaderBoardManager::I().Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  ink::Prefs::SetString(ink::FLeaderBoardManager::strFLBTable, std::string(input.substr(0, split)));
  ink::Prefs::SetString(ink::FLeaderBoardManager::strFLBPlayerInfo,
                        std::string(split == std::string_view::npos ? input : input.substr(split + 1)));

  ink::FLeaderBoardManager& ladder = ink::FLeaderBoardManager::I();
  ladder.LoadFLBTable();
  ladder.LoadPlayerInfo();
  CheckTable(ladder.flbTable);
  CheckPlayer(ladder.pvpPlayerInfo);

  // The ladder's screen, a fight against the nearest players and its reward, a growth round.
  const std::vector<ink::PlayerInfo> rows = ladder.GetLeaderBoardWithPlayer();
  if (std::ranges::any_of(rows, &ink::PlayerInfo::isPlayer)) {
    for (int place = 0; const ink::PlayerInfo& row : rows)
      Require(row.pvpTop == ++place, "a row is misnumbered");
  }
  const ink::PlayerInfo& opponent = ladder.GetPvpNPC();
  Require(ladder.pvpNPCInfo() && ladder.pvpNPCInfo()->name == opponent.name, "the opponent is lost");
  ladder.AddPlayerScore(static_cast<int>(size));
  ladder.AddScore();
  ladder.UpdatePlayerRank();
  CheckTable(ladder.flbTable);
  CheckPlayer(ladder.pvpPlayerInfo);
  return 0;
}
